#pragma once

#include <string>
#include <string_view>

#include "ConfigIndentacion.h"
#include "Lineas.h"

namespace sangrix {

// What formatting one text gives: the new text, whether it may be written
// back, the log line when its blocks do not balance, and its line break.
struct TextoFormateado {
    std::string texto;
    bool valido = true;
    std::string lineaLog;  // empty when there is nothing to log
    SaltoLinea salto = SaltoLinea::CrLf;
};

// The pure core of the engine: normalises and re-indents `texto`. `nombre`
// names the file in the log line and in failures. Throws Fallo, also when
// memory runs out.
TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config,
                               std::string_view nombre);

}  // namespace sangrix
