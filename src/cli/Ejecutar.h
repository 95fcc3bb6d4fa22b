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
// On any failure of a filter (EsFiltro) the text of `entrada` is given back
// unchanged on `salida`.
int Ejecutar(const Opciones& opciones, std::istream& entrada, std::ostream& salida,
             std::ostream& errores, Terminal terminal);

// Whether the run reads a text on standard input and writes its formatted
// bytes on standard output, as an editor's filter does.
bool EsFiltro(const Opciones& opciones);

}  // namespace sangrix::cli
