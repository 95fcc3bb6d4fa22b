#pragma once

#include "run/VentanaFormateo.h"

namespace sangrix {

// Advances the progress bar by one ticked file's share of its maximum, in
// single precision; a sum that reaches the maximum sets the maximum.
void AvanzarProgreso(VentanaFormateo& ventana);

}  // namespace sangrix
