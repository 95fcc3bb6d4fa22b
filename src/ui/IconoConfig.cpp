#include "IconoConfig.h"

// The pictures are compiled into this static library, whose resources are
// not registered by themselves; this must be called outside any namespace.
static void RegistrarRecursosDialogos() {
    Q_INIT_RESOURCE(dialogos);
}

namespace sangrix {

QIcon IconoConfig() {
    static const bool registrados = (RegistrarRecursosDialogos(), true);
    (void)registrados;
    QIcon icono;
    icono.addFile(QStringLiteral(":/sangrix/dialogos/config-16.png"), QSize(16, 16));
    icono.addFile(QStringLiteral(":/sangrix/dialogos/config-32.png"), QSize(32, 32));
    return icono;
}

}  // namespace sangrix
