#include "FalloDeArchivo.h"

#include <cerrno>
#include <cstring>

#include "RutaDelSistema.h"
#include "plataforma/ErrorDeArchivo.h"

namespace sangrix {

namespace {

using plataforma::ErrorDeArchivo;

struct Razon {
    bool propia;  // one of ErrorDeArchivo; otherwise an errno value
    int valor;
    std::int32_t numero;
    const char* texto;
};

constexpr Razon DelSistema(int numeroErrno, std::int32_t numero, const char* texto) {
    return {false, numeroErrno, numero, texto};
}

constexpr Razon Propia(ErrorDeArchivo error, std::int32_t numero, const char* texto) {
    return {true, static_cast<int>(error), numero, texto};
}

using namespace numero_fallo;

// Every reason a file is left alone, as the user reads it: the system's
// failures, and what the program refuses to do to a user's file.
constexpr Razon kRazones[] = {
    DelSistema(ENOENT, kArchivoNoEncontrado, "el archivo no existe"),
    DelSistema(ENOTDIR, kArchivoNoEncontrado, "una carpeta de la ruta no existe"),
    DelSistema(EACCES, kPermisoDenegado, "permiso denegado"),
    DelSistema(EPERM, kPermisoDenegado, "permiso denegado"),
    DelSistema(EROFS, kPermisoDenegado, "el sistema de archivos es de solo lectura"),
    DelSistema(EISDIR, kErrorAccesoRuta, "la ruta es una carpeta, no un archivo"),
    DelSistema(ENOSPC, kDiscoLleno, "el disco está lleno"),
#ifdef EDQUOT
    DelSistema(EDQUOT, kDiscoLleno, "el disco está lleno"),
#endif
    DelSistema(EFBIG, kDiscoLleno, "el archivo es demasiado grande"),
    DelSistema(ENOMEM, kMemoriaInsuficiente, "memoria insuficiente"),
    DelSistema(ENAMETOOLONG, kErrorAccesoRuta, "la ruta es demasiado larga"),
    DelSistema(EIO, kErrorEntradaSalida, "error de entrada/salida del dispositivo"),
    DelSistema(EMFILE, kDemasiadosArchivos, "hay demasiados archivos abiertos"),
    DelSistema(ENFILE, kDemasiadosArchivos, "hay demasiados archivos abiertos"),
    DelSistema(ELOOP, kErrorAccesoRuta, "la ruta tiene demasiados enlaces simbólicos"),
    DelSistema(EBUSY, kPermisoDenegado,
               "otro programa tiene el archivo abierto y no deja cambiarlo"),
    Propia(ErrorDeArchivo::Carpeta, kErrorAccesoRuta, "la ruta es una carpeta, no un archivo"),
    Propia(ErrorDeArchivo::Fifo, kErrorAccesoRuta,
           "es una tubería con nombre (FIFO), no un archivo"),
    Propia(ErrorDeArchivo::Dispositivo, kErrorAccesoRuta, "es un dispositivo, no un archivo"),
    Propia(ErrorDeArchivo::Socket, kErrorAccesoRuta, "es un socket, no un archivo"),
    Propia(ErrorDeArchivo::OtroTipo, kErrorAccesoRuta, "no es un archivo común"),
    Propia(ErrorDeArchivo::DemasiadoGrande, kMemoriaInsuficiente,
           "el archivo es demasiado grande (más de 2.147.483.647 bytes)"),
    Propia(ErrorDeArchivo::Binario, kErrorEntradaSalida,
           "no es un archivo de texto (contiene bytes nulos)"),
    Propia(ErrorDeArchivo::SoloLectura, kPermisoDenegado, "el archivo es de solo lectura"),
    Propia(ErrorDeArchivo::VariosEnlaces, kPermisoDenegado,
           "el archivo tiene más de un enlace duro, y los otros conservarían el texto anterior"),
    Propia(ErrorDeArchivo::CambioAlFormatear, kErrorEntradaSalida,
           "el archivo cambió mientras se formateaba"),
    Propia(ErrorDeArchivo::AbiertoParaEscribir, kErrorEntradaSalida,
           "otro programa lo tiene abierto para escribir en él, y lo que escribiera se perdería"),
    Propia(ErrorDeArchivo::DuenoNoConservado, kPermisoDenegado,
           "no se pueden conservar su dueño y su grupo"),
    Propia(ErrorDeArchivo::ModoNoConservado, kPermisoDenegado,
           "no se pueden conservar sus permisos exactos"),
    Propia(ErrorDeArchivo::AtributosNoConservados, kPermisoDenegado,
           "no se pueden conservar sus atributos extendidos (las ACL incluidas)"),
    Propia(ErrorDeArchivo::Desaparecido, kArchivoNoEncontrado, "el archivo ya no existe"),
};

struct Motivo {
    std::int32_t numero;
    std::string texto;
};

// A system error the table leaves out keeps the system's own words.
Motivo MotivoDe(const std::error_code& error) {
    const bool propia = error.category() == plataforma::CategoriaDeArchivo();
    for (const Razon& razon : kRazones) {
        if (razon.propia == propia && razon.valor == error.value()) {
            return {razon.numero, razon.texto};
        }
    }
    return {kErrorEntradaSalida, propia ? "error desconocido" : std::strerror(error.value())};
}

}  // namespace

std::string MotivoDeArchivo(const std::error_code& error) {
    return MotivoDe(error).texto;
}

Fallo FalloDeArchivo(const std::error_code& error, const std::string& accion,
                     const std::string& ruta) {
    const Motivo motivo = MotivoDe(error);
    return Fallo(motivo.numero,
                 "No se pudo " + accion + " el archivo " + RutaNativa(ruta) + ": " + motivo.texto);
}

}  // namespace sangrix
