#pragma once

#include <string_view>

#include "ReescribirArchivo.h"
#include "engine/ConfigIndentacion.h"
#include "engine/FormatearTexto.h"

namespace sangrix {

// What the write-back makes of one text, before anything is written.
struct Juicio {
    // SinCambios, PorFormatear, Rechazado, or Fallido when the formatting
    // itself could not finish; the formatted text's verdict tells why.
    Desenlace desenlace = Desenlace::Fallido;
    TextoFormateado formateado;
};

// Formats `original` with `config` and judges it as the write-back does: a
// text that is no Visual Basic 6 code (EsCodigoVb) and one the engine will
// not have written are refused, and one that formatting gives back the same
// (EstaFormateado) is left alone. Throws only when memory runs out.
Juicio Juzgar(std::string_view original, const ConfigIndentacion& config);

}  // namespace sangrix
