#pragma once

#include <string_view>

#include "engine/FormatearTexto.h"

namespace sangrix {

// True when `original`, whose formatting is the valid `formateado`, is
// already as Sangrix writes it: formatting gives back the same bytes.
// Formatting is a fixed point, so a file written once is formatted for good.
bool EstaFormateado(std::string_view original, const TextoFormateado& formateado) noexcept;

}  // namespace sangrix
