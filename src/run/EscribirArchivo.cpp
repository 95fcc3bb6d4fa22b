#include "EscribirArchivo.h"

#include <QFileInfo>
#include <QSaveFile>

#include "engine/Fallo.h"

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
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) {
        throw FalloDe(archivo, ruta);
    }
    const std::string_view fin = TextoSalto(salto);
    const auto escribir = [&](std::string_view bytes) {
        return archivo.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
    };
    // Leaving without commit() discards the temporary file: the original stays.
    if (!escribir(texto) || !escribir(fin) || !archivo.commit()) {
        throw FalloDe(archivo, ruta);
    }
}

}  // namespace sangrix
