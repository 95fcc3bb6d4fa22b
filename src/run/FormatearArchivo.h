#pragma once

#include <string>

#include "engine/ConfigIndentacion.h"
#include "errors/Avisos.h"
#include "run/ReescribirArchivo.h"

namespace sangrix {

// The window's write-back of one ticked file: ReescribirArchivo, with what
// the window tells about it. A file the engine refuses is logged with its
// line and reason, and kept on record in the error log without a box; a
// failure to read or format it, or a file gone since it was read, is logged
// with its reason and reported through `avisos` as one of FormatearArchivo,
// and the run goes on.
// A failure to write it is left to the caller, which ends the run.
ResultadoReescritura FormatearArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                      Avisos& avisos, const Reescritura& como = {});

}  // namespace sangrix
