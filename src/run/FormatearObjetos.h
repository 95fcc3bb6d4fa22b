#pragma once

#include <functional>
#include <string>

#include "run/FormatearArchivo.h"
#include "run/VentanaFormateo.h"

namespace sangrix {

// What reads and formats one file for the run: FormatearArchivo itself, or
// in tests one that also changes the file between its reading and its
// write-back.
using FormatearUnArchivo =
    std::function<ArchivoFormateado(const std::string& ruta, const ConfigIndentacion& config,
                                    Avisos& avisos, bool& archivoNoValido)>;

// Formats every ticked file of the window's list, in list order, and writes
// each result back whole unless the engine marked it not valid or the file
// is gone. Guards itself: a failure of its own steps (a file that cannot be
// written, above all) is reported naming the file and ends the loop; files
// already written stay written and the progress bar keeps its value.
void FormatearObjetos(VentanaFormateo& ventana,
                      const FormatearUnArchivo& formatear = FormatearArchivo);

}  // namespace sangrix
