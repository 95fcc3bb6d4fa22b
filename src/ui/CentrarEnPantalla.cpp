#include "CentrarEnPantalla.h"

#include <QScreen>
#include <QWidget>

namespace sangrix {

void CentrarEnPantalla(QWidget& ventana) {
    const QScreen* pantalla = ventana.screen();
    if (pantalla == nullptr) {
        return;
    }
    QRect lugar(QPoint(0, 0), ventana.size());
    lugar.moveCenter(pantalla->availableGeometry().center());
    ventana.move(lugar.topLeft());
}

}  // namespace sangrix
