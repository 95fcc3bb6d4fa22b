#include "CarpetaDeDeshacer.h"

#include <QDir>
#include <QStandardPaths>

#include "Aplicacion.h"

namespace sangrix {

namespace {

QString Dentro(const QString& base) {
    return QDir::cleanPath(base + u'/' + QString::fromUtf8(aplicacion::kNombreProducto) +
                           QStringLiteral("/deshacer"));
}

}  // namespace

QString ElegirCarpetaDeDeshacer(const QString& xdgStateHome, const QString& home) {
    // XDG ignores a relative XDG_STATE_HOME, as if it were unset.
    return Dentro(QDir::isAbsolutePath(xdgStateHome) ? xdgStateHome
                                                     : home + QStringLiteral("/.local/state"));
}

QString CarpetaDeDeshacer() {
#ifdef _WIN32
    return Dentro(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#else
    return ElegirCarpetaDeDeshacer(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
#endif
}

}  // namespace sangrix
