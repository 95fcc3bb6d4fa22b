#include "EscribirLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>

#include "BarraFinal.h"
#include "errors/Cp1252.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Anexar.h"

namespace sangrix {

namespace {

// Gives false when the bytes could not all be written. Each entry goes in one
// write, so that two programs reporting at once never split nor cut each
// other's entries. A link, a pipe or a device in the log's place is never
// written through nor waited on.
bool AnexarArchivo(const QString& ruta, const QByteArray& bytes) {
    return !plataforma::AnexarArchivo(RutaDelSistema(ruta),
                                      std::string_view(bytes.constData(), bytes.size()));
}

// The user's data folder, created if missing; empty when there is none.
QString CarpetaDeDatosDelUsuario() {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)) {
        return {};
    }
    return carpeta;
}

void EscribirEnErrorEstandar(const QString& ruta, const QString& rutaUsuario,
                             const QString& entrada) {
    const QString aviso =
        QStringLiteral("No se pudo escribir el registro de errores en %1 ni en %2:\r\n")
            .arg(ruta, rutaUsuario.isEmpty() ? QStringLiteral("la carpeta de datos del usuario")
                                             : rutaUsuario);
#ifdef _WIN32
    // The console shows UTF-8 there (plataforma::PrepararConsola); the ANSI
    // code page would lose what it lacks.
    const QByteArray bytes = (aviso + entrada).toUtf8();
#else
    const QByteArray bytes = (aviso + entrada).toLocal8Bit();
#endif
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

QString RutaLog(const QString& carpeta) {
    return carpeta + BarraFinal(carpeta) + QStringLiteral("Errores.log");
}

void EscribirLog(const QString& ruta, const QString& entrada) {
    const QByteArray bytes = QByteArray::fromStdString(cp1252::DesdeUtf8(entrada.toStdString()));
    if (AnexarArchivo(ruta, bytes)) {
        return;
    }
    const QString carpetaUsuario = CarpetaDeDatosDelUsuario();
    const QString rutaUsuario = carpetaUsuario.isEmpty() ? QString() : RutaLog(carpetaUsuario);
    if (!rutaUsuario.isEmpty() && AnexarArchivo(rutaUsuario, bytes)) {
        return;
    }
    EscribirEnErrorEstandar(ruta, rutaUsuario, entrada);
}

}  // namespace sangrix
