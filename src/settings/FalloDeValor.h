#pragma once

#include <QString>
#include <string>

#include "errors/Fallo.h"

namespace sangrix {

// The failure of a stored text that cannot be used: it names the key, the
// reason (as "no es un número entero") and the text as it is stored, or
// the start of it when it is long.
Fallo FalloDeValor(const QString& clave, const QString& texto, const std::string& motivo);

// `texto` as a report quotes it: its start when it is long.
QString Cita(const QString& texto);

}  // namespace sangrix
