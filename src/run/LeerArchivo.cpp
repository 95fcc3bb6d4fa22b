#include "LeerArchivo.h"

#include "EsTexto.h"
#include "errors/FalloDeArchivo.h"

namespace sangrix {

namespace {

std::error_code Abrir(const std::string& ruta, const RutaVista* vista, ArchivoLeido& leido) {
    if (vista == nullptr) {
        return plataforma::AbrirArchivoRegular(ruta, leido.descriptor, leido.estado);
    }
    if (vista->error) {
        return vista->error;
    }
    leido.estado = vista->estado;
    return plataforma::AbrirArchivoRegularVisto(ruta, leido.descriptor, leido.estado);
}

}  // namespace

ArchivoLeido AbrirYLeer(const std::string& ruta, std::size_t limite, const RutaVista* vista,
                        std::string lugar) {
    ArchivoLeido leido;
    leido.contenido = std::move(lugar);
    if (const std::error_code error = Abrir(ruta, vista, leido)) {
        throw FalloDeArchivo(error, "abrir", ruta);
    }
    const auto tamano = static_cast<std::size_t>(leido.estado.identidad.tamano);
    if (const std::error_code error =
            plataforma::LeerTodo(leido.descriptor, tamano, limite, leido.contenido)) {
        throw FalloDeArchivo(error, "leer", ruta);
    }
    // What was read is the state compared before the write-back.
    if (const std::error_code error = plataforma::EstadoDe(leido.descriptor, leido.estado)) {
        throw FalloDeArchivo(error, "leer", ruta);
    }
    ComprobarTexto(leido.contenido, limite, ruta);
    return leido;
}

}  // namespace sangrix
