#include "CentrarEnPantalla.h"

#include <QScreen>
#include <QWidget>

namespace sangrix {

void CentrarEnPantalla(QWidget& ventana) {
    const QScreen* pantalla = ventana.screen();
    if (pantalla == nullptr) {
        return;
    }
    // move() places the frame, so the frame is what is centred once the
    // window system has given the window one.
    QRect lugar(QPoint(0, 0), ventana.frameGeometry().size());
    lugar.moveCenter(pantalla->availableGeometry().center());
    ventana.move(lugar.topLeft());
}

}  // namespace sangrix
