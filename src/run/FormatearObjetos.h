#pragma once

#include "run/VentanaFormateo.h"

namespace sangrix {

// Formats every ticked file of the window's list, in list order, and writes
// each result back whole unless the engine marked it not valid or the file
// is gone. Guards itself: a failure of its own steps (a file that cannot be
// written, above all) is reported naming the file and ends the loop; files
// already written stay written and the progress bar keeps its value.
void FormatearObjetos(VentanaFormateo& ventana);

}  // namespace sangrix
