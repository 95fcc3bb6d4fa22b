#pragma once

#include <ostream>
#include <string>

#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

// --stdout: prints the formatted text of the file at `ruta` without touching
// the file; followed by its line break when it may be written back. Returns
// the exit status: 0 it may be written, 1 it does not balance, 2 it failed.
int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     std::ostream& errores);

}  // namespace sangrix::cli
