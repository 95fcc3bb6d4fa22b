#include "FalloDeArchivo.h"

#include "plataforma/ErrorDeArchivo.h"

namespace sangrix {

namespace {

struct Razon {
    std::int32_t numero;
    const char* texto;
};

Razon RazonDe(plataforma::ErrorDeArchivo error) {
    using namespace numero_fallo;
    using plataforma::ErrorDeArchivo;
    switch (error) {
        case ErrorDeArchivo::Carpeta:
            return {kErrorAccesoRuta, "la ruta es una carpeta, no un archivo"};
        case ErrorDeArchivo::Fifo:
            return {kErrorAccesoRuta, "es una tubería con nombre (FIFO), no un archivo"};
        case ErrorDeArchivo::Dispositivo:
            return {kErrorAccesoRuta, "es un dispositivo, no un archivo"};
        case ErrorDeArchivo::Socket:
            return {kErrorAccesoRuta, "es un socket, no un archivo"};
        case ErrorDeArchivo::OtroTipo:
            return {kErrorAccesoRuta, "no es un archivo común"};
        case ErrorDeArchivo::DemasiadoGrande:
            return {kMemoriaInsuficiente,
                    "el archivo es demasiado grande (más de 2.147.483.647 bytes)"};
        case ErrorDeArchivo::SoloLectura:
            return {kPermisoDenegado, "el archivo es de solo lectura"};
        case ErrorDeArchivo::VariosEnlaces:
            return {kPermisoDenegado,
                    "el archivo tiene más de un enlace duro, y los otros conservarían el texto "
                    "anterior"};
        case ErrorDeArchivo::CambioAlFormatear:
            return {kErrorEntradaSalida, "el archivo cambió mientras se formateaba"};
        case ErrorDeArchivo::DuenoNoConservado:
            return {kPermisoDenegado, "no se pueden conservar su dueño y su grupo"};
        case ErrorDeArchivo::ModoNoConservado:
            return {kPermisoDenegado, "no se pueden conservar sus permisos exactos"};
        case ErrorDeArchivo::AtributosNoConservados:
            return {kPermisoDenegado,
                    "no se pueden conservar sus atributos extendidos (las ACL incluidas)"};
    }
    return {kErrorEntradaSalida, "error desconocido"};
}

}  // namespace

std::string MotivoDeArchivo(const std::error_code& error) {
    const std::string descripcion = FalloDeArchivo(error, "abrir", "").Descripcion();
    return descripcion.substr(descripcion.find(": ") + 2);
}

Fallo FalloDeArchivo(const std::error_code& error, const std::string& accion,
                     const std::string& ruta) {
    if (error.category() != plataforma::CategoriaDeArchivo()) {
        return FalloDeSistema(error.value(), accion, ruta);
    }
    const Razon razon = RazonDe(static_cast<plataforma::ErrorDeArchivo>(error.value()));
    return Fallo(razon.numero, "No se pudo " + accion + " el archivo " + ruta + ": " + razon.texto);
}

}  // namespace sangrix
