#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ConfigIndentacion.h"

namespace sangrix {

struct TextoIndentado {
    std::string texto;
    bool bajoCero = false;       // some line was written below level zero
    bool desbalanceado = false;  // the last line was not written at level zero
};

// The most the formatted text of one file may hold, as a text of the
// original program could: past it the formatting fails instead of using up
// the machine's memory.
inline constexpr std::size_t kTamanoMaximoResultado = 0x7FFFFFFF;

// Gives every line of the normalised `texto` its level, line by line, and
// joins the written lines with `salto`. `nombre` names the file in failures.
// Throws Fallo.
TextoIndentado Indentar(std::string_view texto, std::string_view salto,
                        const ConfigIndentacion& config, std::string_view nombre,
                        std::size_t tamanoMaximo = kTamanoMaximoResultado);

}  // namespace sangrix
