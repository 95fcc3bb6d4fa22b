#pragma once

#include <QDateTime>
#include <QString>

#include "RegistroError.h"

namespace sangrix {

// "2024/3/5 - 9:7:3": every number without leading zeros, 24-hour clock.
QString MarcaDeTiempo(const QDateTime& momento);

// The nine lines that the error log gets for one failure, each ending in
// CR LF: six quoted "label : value" lines, an empty line, the quoted dash
// line and another empty line. Quotes inside the values stay as they are.
QString EntradaLog(const QString& marcaDeTiempo, const QString& lugar, const RegistroError& error);

}  // namespace sangrix
