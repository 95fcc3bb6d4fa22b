#pragma once

#include <cstdint>
#include <string_view>

namespace sangrix {

enum class Lectura { Entero, NoEsEntero, FueraDeRango };

struct EnteroLeido {
    Lectura lectura = Lectura::NoEsEntero;
    std::int32_t valor = 0;  // only for Lectura::Entero
};

// Reads a text (UTF-8) as a 32-bit signed whole number: an optional sign and
// decimal digits, with spaces (U+0020 only) allowed before and after, as a
// value typed into the store by hand may have them (" +4 "). The one rule
// for every number the user gives the program.
EnteroLeido LeerEntero(std::string_view texto);

}  // namespace sangrix
