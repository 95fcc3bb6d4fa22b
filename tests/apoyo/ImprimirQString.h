#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest show a QString (and a QStringList) as its text in a failure
// message rather than as raw bytes.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
