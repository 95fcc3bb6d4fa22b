#include "Fallo.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace sangrix {

Fallo::Fallo(std::int32_t numero, std::string descripcion, std::string origen)
    : numero_(numero), origen_(std::move(origen)), descripcion_(std::move(descripcion)) {}

namespace {

struct Motivo {
    std::int32_t numero;
    const char* texto;
};

Motivo MotivoDe(int codigoErrno) {
    using namespace numero_fallo;
    switch (codigoErrno) {
        case ENOENT:
            return {kArchivoNoEncontrado, "el archivo no existe"};
        case ENOTDIR:
            return {kArchivoNoEncontrado, "una carpeta de la ruta no existe"};
        case EACCES:
        case EPERM:
            return {kPermisoDenegado, "permiso denegado"};
        case EROFS:
            return {kPermisoDenegado, "el sistema de archivos es de solo lectura"};
        case EISDIR:
            return {kErrorAccesoRuta, "la ruta es una carpeta, no un archivo"};
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return {kDiscoLleno, "el disco está lleno"};
        case EFBIG:
            return {kDiscoLleno, "el archivo es demasiado grande"};
        case ENOMEM:
            return {kMemoriaInsuficiente, "memoria insuficiente"};
        case ENAMETOOLONG:
            return {kErrorAccesoRuta, "la ruta es demasiado larga"};
        case EIO:
            return {kErrorEntradaSalida, "error de entrada/salida del dispositivo"};
        case EMFILE:
        case ENFILE:
            return {kDemasiadosArchivos, "hay demasiados archivos abiertos"};
        case EBUSY:
            return {kPermisoDenegado, "otro programa tiene el archivo abierto y no deja cambiarlo"};
        case ELOOP:
            return {kErrorAccesoRuta, "la ruta tiene demasiados enlaces simbólicos"};
        default:
            return {kErrorEntradaSalida, std::strerror(codigoErrno)};
    }
}

}  // namespace

Fallo FalloDeSistema(int codigoErrno, const std::string& accion, const std::string& ruta) {
    const Motivo motivo = MotivoDe(codigoErrno);
    return Fallo(motivo.numero,
                 "No se pudo " + accion + " el archivo " + ruta + ": " + motivo.texto);
}

}  // namespace sangrix
