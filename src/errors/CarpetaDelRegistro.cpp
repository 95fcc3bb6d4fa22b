#include "CarpetaDelRegistro.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "Aplicacion.h"
#include "CarpetaDelEjecutable.h"

namespace sangrix {

QString ElegirCarpetaDelRegistro(const QString& carpetaDelEjecutable, const QString& xdgStateHome,
                                 const QString& home) {
    if (QFileInfo(carpetaDelEjecutable).fileName() != QStringLiteral("bin")) {
        return carpetaDelEjecutable;
    }
    // XDG ignores a relative XDG_STATE_HOME, as if it were unset.
    const QString estado =
        QDir::isAbsolutePath(xdgStateHome) ? xdgStateHome : home + QStringLiteral("/.local/state");
    return QDir::cleanPath(estado + u'/' + QString::fromUtf8(aplicacion::kNombreProducto));
}

QString CarpetaDelRegistro() {
    const QString carpeta = ElegirCarpetaDelRegistro(
        CarpetaDelEjecutable(), qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
    QDir().mkpath(carpeta);
    return carpeta;
}

}  // namespace sangrix
