#pragma once

#include <cstdint>
#include <string_view>

#include "Clave.h"
#include "ConfigIndentacion.h"

namespace sangrix {

// Signed width by which a block keyword moves the indentation: positive for
// an opener, negative for "next", "loop" and "wend", 0 for any other word.
// The whole word must match, in any case. Throws Detencion when a closer's
// width cannot be negated in 32 bits.
std::int32_t ObtenerIndentacion(std::string_view palabra, const ConfigIndentacion& config);

// The same for a word already classified.
std::int32_t AnchoDe(Clave clave, const ConfigIndentacion& config);

}  // namespace sangrix
