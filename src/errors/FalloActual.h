#pragma once

#include <string>

#include "errors/Fallo.h"

namespace sangrix {

// Inside a catch block: the exception being handled as the one failure type.
// A Fallo is itself; memory running out is "Memoria insuficiente" with `que`
// ("formatear el archivo X"); any other exception keeps its own text. The one
// place where an exception becomes a failure to report.
Fallo FalloActual(const std::string& que);

}  // namespace sangrix
