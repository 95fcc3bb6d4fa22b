#pragma once

#include <string_view>

namespace sangrix::cli {

// True when `ruta` names a project file: its name ends in ".vbp", in any case,
// as the files of a system that does not tell case apart may.
bool EsProyecto(std::string_view ruta);

}  // namespace sangrix::cli
