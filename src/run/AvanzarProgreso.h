#pragma once

#include "run/VentanaFormateo.h"

namespace sangrix {

// Advances the progress bar by one share of its maximum, of `marcados`
// ticked files, in single precision; a sum that reaches the maximum sets the
// maximum.
void AvanzarProgreso(VentanaFormateo& ventana, int marcados);

}  // namespace sangrix
