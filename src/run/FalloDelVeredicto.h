#pragma once

#include <string>

#include "engine/Veredicto.h"
#include "errors/Fallo.h"

namespace sangrix {

// The failure to report for a verdict of a formatting that could not finish
// (EsFallo), naming the file at `ruta` and the line.
Fallo FalloDelVeredicto(const Veredicto& veredicto, const std::string& ruta);

}  // namespace sangrix
