#pragma once

#include <string>

#include "engine/Veredicto.h"
#include "errors/Fallo.h"

namespace sangrix {

// The failure to report for a verdict of a formatting that could not finish
// (EsFallo), naming the file at `ruta` and the line as a refusal does:
// "RUTA:2: \"Public\" sin una palabra detrás".
Fallo FalloDelVeredicto(const Veredicto& veredicto, const std::string& ruta);

// Why the file at `ruta` was left alone, for the log: "No se formateó el
// archivo RUTA:120: End If sin If abierto".
std::string TextoDelRechazo(const Veredicto& veredicto, const std::string& ruta);

// The reason in the form compilers use, which editors and CI turn into a
// link: "RUTA:120: End If sin If abierto".
std::string RechazoParaCompilador(const Veredicto& veredicto, const std::string& ruta);

}  // namespace sangrix
