#pragma once

class QWidget;

namespace sangrix {

// Moves the window to the middle of the screen it will open on (or is on),
// so that it is not placed over its parent instead.
void CentrarEnPantalla(QWidget& ventana);

}  // namespace sangrix
