#pragma once

#include <istream>
#include <ostream>

#include "Opciones.h"
#include "Progreso.h"

namespace sangrix::cli {

// Runs the command that `opciones` describe (any mode but Ayuda and
// Version): loads the settings, lists the files and formats them, reading
// standard input from `entrada` for "-" and writing to `salida` and
// `errores`. `terminal` tells whether `errores` is a terminal, where a
// progress line is shown, and how it is redrawn. Returns the exit status.
int Ejecutar(const Opciones& opciones, std::istream& entrada, std::ostream& salida,
             std::ostream& errores, Terminal terminal);

}  // namespace sangrix::cli
