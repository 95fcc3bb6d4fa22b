#pragma once

#include <string>

#include "engine/ConfigIndentacion.h"
#include "engine/Lineas.h"
#include "errors/Avisos.h"

namespace sangrix {

struct ArchivoFormateado {
    std::string texto;  // empty after a failure
    SaltoLinea salto = SaltoLinea::CrLf;
};

// Reads the file at `ruta` whole and re-indents it. Clears `archivoNoValido`
// and sets it when the text must not be written back; logs the file through
// `avisos` when its blocks do not balance, and reports any failure there.
// Never writes the file and never throws.
ArchivoFormateado FormatearArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                   Avisos& avisos, bool& archivoNoValido);

}  // namespace sangrix
