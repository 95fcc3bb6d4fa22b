#include "Texto.h"

namespace sangrix::texto {

std::size_t BuscarSinMayusculas(std::string_view s, std::string_view minusculas) noexcept {
    if (minusculas.size() > s.size()) {
        return std::string_view::npos;
    }
    const std::size_t ultimo = s.size() - minusculas.size();
    for (std::size_t i = 0; i <= ultimo; ++i) {
        if (MinusculaAscii(s[i]) == minusculas[0] &&
            EsPalabra(s.substr(i, minusculas.size()), minusculas)) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace sangrix::texto
