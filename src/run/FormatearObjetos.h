#pragma once

#include <vector>

#include "engine/ConfigIndentacion.h"
#include "run/ArchivoMarcado.h"
#include "run/ReescribirArchivo.h"
#include "run/ResumenFormateo.h"
#include "run/VentanaFormateo.h"

namespace sangrix {

// Formats every ticked file, `archivos` in the list's order, with `config`,
// and writes each result back whole unless the engine would not have it
// written or the file is gone. Guards itself: a failure of its own steps (a
// file that cannot be written, above all) is reported naming the file and
// ends the loop; files already written stay written and the progress bar
// keeps its value. A SIGINT or SIGTERM ends it after the file at hand, the
// last one included. Gives what it did; the elapsed time is left to the
// command.
ResumenFormateo FormatearObjetos(VentanaFormateo& ventana,
                                 const std::vector<ArchivoMarcado>& archivos,
                                 const ConfigIndentacion& config, const Reescritura& como = {});

}  // namespace sangrix
