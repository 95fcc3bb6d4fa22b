#include "EsCodigoVb.h"

#include "engine/Texto.h"

namespace sangrix {

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

// "Attribute VB_Name" at the start of a line, in any case and with any
// spaces or tabs around its words, followed by the end of the line, a space
// or the "=".
bool EsLineaVbName(std::string_view linea) {
    std::size_t i = 0;
    while (i < linea.size() && EsBlanco(linea[i])) {
        ++i;
    }
    if (!texto::EsPalabra(linea.substr(i, 9), "attribute")) {
        return false;
    }
    i += 9;
    const std::size_t antes = i;
    while (i < linea.size() && EsBlanco(linea[i])) {
        ++i;
    }
    if (i == antes || !texto::EsPalabra(linea.substr(i, 7), "vb_name")) {
        return false;
    }
    i += 7;
    return i == linea.size() || EsBlanco(linea[i]) || linea[i] == '=' || linea[i] == '\r';
}

}  // namespace

bool EsCodigoVb(std::string_view texto) noexcept {
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::size_t hasta = fin == std::string_view::npos ? texto.size() : fin;
        if (EsLineaVbName(texto.substr(inicio, hasta - inicio))) {
            return true;
        }
        inicio = hasta + 1;
    }
    return false;
}

}  // namespace sangrix
