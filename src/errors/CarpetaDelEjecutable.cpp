#include "CarpetaDelEjecutable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sangrix {

QString CarpetaDelEjecutable() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    // Qt only knows the executable once the application object exists; the
    // kernel always does.
    const QString ejecutable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(ejecutable).absolutePath();
}

}  // namespace sangrix
