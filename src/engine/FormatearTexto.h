#pragma once

#include <string>
#include <string_view>

#include "ConfigIndentacion.h"
#include "Lineas.h"
#include "Veredicto.h"

namespace sangrix {

// What formatting one text gives: the new text, its line break, and whether
// it may be written back. After a failure (EsFallo) the text is empty; a file
// whose blocks do not balance still gets its text, to be shown, not written.
struct TextoFormateado {
    std::string texto;
    SaltoLinea salto = SaltoLinea::CrLf;
    Veredicto veredicto;
};

// The engine: normalises and re-indents `texto`. A function of its arguments
// only; it reads and writes nothing and never throws.
TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config) noexcept;

// The same, writing the new text into the memory of `lugar`, whose bytes are
// dropped: a caller that formats text after text gives each result's text
// back for the next one, so that the memory is taken once rather than taken
// afresh (and zeroed by the system) for every text.
TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config,
                               std::string lugar) noexcept;

}  // namespace sangrix
