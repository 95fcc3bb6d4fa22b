#include "CarpetaDelEjecutable.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#include <QDir>
#include <iterator>
#endif

namespace sangrix {

QString CarpetaDelEjecutable() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    // Qt only knows the executable once the application object exists; the
    // system always does.
#ifdef _WIN32
    wchar_t ruta[32768];
    const DWORD largo = ::GetModuleFileNameW(nullptr, ruta, static_cast<DWORD>(std::size(ruta)));
    const QString ejecutable =
        QDir::fromNativeSeparators(QString::fromWCharArray(ruta, static_cast<qsizetype>(largo)));
#else
    const QString ejecutable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#endif
    return QFileInfo(ejecutable).absolutePath();
}

}  // namespace sangrix
