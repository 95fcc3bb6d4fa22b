#include "CarpetaDelEjecutable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "RutaDelSistema.h"
#include "plataforma/Ejecutable.h"

namespace sangrix {

QString CarpetaDelEjecutable() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    // Qt only knows the executable once the application object exists; the
    // system always does.
    return QFileInfo(RutaDeTexto(plataforma::RutaDelEjecutable())).absolutePath();
}

}  // namespace sangrix
