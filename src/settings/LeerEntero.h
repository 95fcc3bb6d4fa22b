#pragma once

#include <QString>
#include <cstdint>

namespace sangrix {

enum class Lectura { Entero, NoEsEntero, FueraDeRango };

struct EnteroLeido {
    Lectura lectura = Lectura::NoEsEntero;
    std::int32_t valor = 0;  // only for Lectura::Entero
};

// Reads a stored text as a 32-bit signed whole number: an optional sign and
// decimal digits, with spaces (U+0020 only) allowed before and after.
EnteroLeido LeerEntero(const QString& texto);

}  // namespace sangrix
