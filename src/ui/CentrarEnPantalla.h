#pragma once

class QWidget;

namespace sangrix {

// Moves the window, before it is shown, to the middle of the screen it will
// open on, so that it is not placed over its parent instead.
void CentrarEnPantalla(QWidget& ventana);

}  // namespace sangrix
