#include "LeerArchivo.h"

#include "errors/FalloDeArchivo.h"
#include "plataforma/Rutas.h"
#include "project/DestinoReal.h"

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
    // However it was named, only a member file is rewritten: a link that
    // leads elsewhere (a script, a file of the user's home) is left alone.
    const bool enlace = vista != nullptr && vista->enlace ? *vista->enlace : plataforma::EsEnlace(ruta);
    if (const DestinoReal destino = enlace ? SeguirEnlaces(ruta) : DestinoReal{};
        !destino.ruta.empty() && !destino.esMiembro) {
        throw Fallo(numero_fallo::kErrorAccesoRuta,
                    "No se pudo abrir el archivo " + ruta + ": " + MotivoDelDestino(destino));
    }
    const auto tamano = static_cast<std::size_t>(leido.estado.identidad.tamano);
    if (const std::error_code error =
            plataforma::LeerTodo(leido.descriptor, tamano, limite, leido.contenido, true)) {
        throw FalloDeArchivo(error, "leer", ruta);
    }
    // What was read is the state compared before the write-back: the file
    // as it was opened, which must still be so once it is read to its end,
    // else a line another program added meanwhile would be lost.
    plataforma::EstadoArchivo despues;
    if (const std::error_code error = plataforma::EstadoDe(leido.descriptor, despues)) {
        throw FalloDeArchivo(error, "leer", ruta);
    }
    if (despues.identidad != leido.estado.identidad ||
        static_cast<std::size_t>(despues.identidad.tamano) != leido.contenido.size()) {
        throw FalloDeArchivo(plataforma::ErrorDeArchivo::CambioAlFormatear, "leer", ruta);
    }
    leido.estado = despues;
    return leido;
}

}  // namespace sangrix
