#pragma once

#include <string_view>

namespace sangrix::cli {

// True when `ruta` names a project group: its name ends in ".vbg", in any
// case.
bool EsGrupo(std::string_view ruta);

}  // namespace sangrix::cli
