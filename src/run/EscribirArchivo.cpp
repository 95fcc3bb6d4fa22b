#include "EscribirArchivo.h"

#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "errors/Fallo.h"

namespace sangrix {

namespace {

constexpr QFileDevice::Permissions kEscritura =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

Fallo FalloAlEscribir(std::int32_t numero, const QString& ruta, const QString& motivo) {
    return Fallo(numero, ("No se pudo escribir el archivo " + ruta + ": " + motivo).toStdString());
}

Fallo FalloDe(const QSaveFile& archivo, const QString& ruta) {
    switch (archivo.error()) {
        case QFileDevice::ResourceError:
            return FalloAlEscribir(numero_fallo::kDiscoLleno, ruta, "el disco está lleno");
        case QFileDevice::PermissionsError:
            return FalloAlEscribir(numero_fallo::kPermisoDenegado, ruta, "permiso denegado");
        case QFileDevice::OpenError:
            return FalloAlEscribir(numero_fallo::kPermisoDenegado, ruta,
                                   "no se puede crear un archivo temporal en su carpeta");
        case QFileDevice::RenameError:
            return FalloAlEscribir(numero_fallo::kErrorAccesoRuta, ruta,
                                   "no se pudo reemplazar el archivo original");
        default:
            return FalloAlEscribir(numero_fallo::kErrorEntradaSalida, ruta, archivo.errorString());
    }
}

// Writes all of `bytes` or throws with the system's reason. The file is
// unbuffered, so a full disk or the system's size limit shows here, in the
// count written, and errno still holds the reason.
void EscribirTodo(QSaveFile& archivo, std::string_view bytes, const QString& ruta) {
    errno = 0;
    const qint64 escritos = archivo.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (escritos == static_cast<qint64>(bytes.size())) {
        return;
    }
    const int codigo = errno;
    if (codigo != 0) {
        throw FalloDeSistema(codigo, "escribir", ruta.toStdString());
    }
    throw FalloDe(archivo, ruta);
}

// The bytes must be on the disk before the new file takes the old one's
// place: some file systems report a full disk only here, and the rename
// would otherwise put a file with a hole in it where the user's file was.
void LlevarAlDisco(const QSaveFile& archivo, const QString& ruta) {
    if (::fsync(archivo.handle()) == 0 || errno == EINVAL || errno == ENOTSUP) {
        return;
    }
    throw FalloDeSistema(errno, "escribir", ruta.toStdString());
}

}  // namespace

void EscribirArchivo(const QString& ruta, const std::string& texto, SaltoLinea salto) {
    const QFileInfo info(ruta);
    if (info.isDir()) {
        throw FalloAlEscribir(numero_fallo::kErrorAccesoRuta, ruta,
                              "la ruta es una carpeta, no un archivo");
    }
    // Read-only as Visual Basic users know it: no write bit at all. Putting a
    // new file in its place would otherwise get past it.
    if (info.exists() && (!(info.permissions() & kEscritura) || !info.isWritable())) {
        throw FalloAlEscribir(numero_fallo::kPermisoDenegado, ruta,
                              "el archivo es de solo lectura");
    }
    // Unbuffered: what Qt keeps in its buffer is written out only by
    // commit(), which then replaces the original even when that last write
    // failed, leaving the user with the first part of the file alone.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FalloDe(archivo, ruta);
    }
    // The new file takes the old one's owner and group where the system lets
    // it: a run by root over a user's files would otherwise leave them to root.
    // Where it does not, the file is still written, as by any other program.
    if (info.exists()) {
        [[maybe_unused]] const int cambio =
            ::fchown(archivo.handle(), static_cast<uid_t>(info.ownerId()),
                     static_cast<gid_t>(info.groupId()));
    }
    // Leaving without commit() discards the temporary file: the original stays.
    EscribirTodo(archivo, texto, ruta);
    EscribirTodo(archivo, TextoSalto(salto), ruta);
    LlevarAlDisco(archivo, ruta);
    if (archivo.error() != QFileDevice::NoError || !archivo.commit()) {
        throw FalloDe(archivo, ruta);
    }
}

}  // namespace sangrix
