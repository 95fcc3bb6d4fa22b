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

}  // namespace sangrix
