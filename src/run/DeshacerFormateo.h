#pragma once

#include <QString>
#include <string>
#include <vector>

#include "errors/Avisos.h"
#include "plataforma/Reemplazar.h"
#include "run/AlmacenDeshacer.h"

namespace sangrix {

// What undoing a run did.
struct ResumenDeshacer {
    int repuestos = 0;  // given their old bytes back
    int comoAntes = 0;  // already held them: the run had not written them, or they were put back
    int dejados = 0;    // left as they are, each named in the log with why
};

// Gives each file that `formateo` rewrote its old bytes back, through the
// run's own write-back, but only while it holds exactly what the run wrote:
// a file edited since, gone or that cannot be read is left alone, named in
// the log with the reason. One log line per file. Never throws.
ResumenDeshacer DeshacerFormateo(
    const FormateoGuardado& formateo, Avisos& avisos,
    const plataforma::LlamadasDeReemplazo& llamadas = plataforma::LlamadasDelSistema());

// "Restaurados 3, ya como antes 1, sin restaurar 1".
std::string TextoResumenDeshacer(const ResumenDeshacer& resumen);

}  // namespace sangrix
