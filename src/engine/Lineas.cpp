#include "Lineas.h"

#include <cstring>

namespace sangrix {

std::string_view TextoSalto(SaltoLinea salto) noexcept {
    return salto == SaltoLinea::Lf ? std::string_view("\n") : std::string_view("\r\n");
}

SaltoLinea DetectarSalto(std::string_view texto) noexcept {
    if (BuscarSalto(texto, 0, "\r\n") != std::string_view::npos) {
        return SaltoLinea::CrLf;
    }
    if (texto.find('\n') != std::string_view::npos) {
        return SaltoLinea::Lf;
    }
    return SaltoLinea::CrLf;
}

SaltoLinea SaltoDeLaPrimeraLinea(std::string_view texto) noexcept {
    const std::size_t lf = texto.find('\n');
    return lf == std::string_view::npos || (lf > 0 && texto[lf - 1] == '\r') ? SaltoLinea::CrLf
                                                                             : SaltoLinea::Lf;
}

std::size_t BuscarSalto(std::string_view texto, std::size_t desde,
                        std::string_view salto) noexcept {
    // Both breaks end in LF: look for the LF, then check the CR before it.
    const bool conRetorno = salto.size() == 2;
    std::size_t pos = desde + (conRetorno ? 1 : 0);
    while (pos < texto.size()) {
        const void* lf = std::memchr(texto.data() + pos, '\n', texto.size() - pos);
        if (lf == nullptr) {
            return std::string_view::npos;
        }
        pos = static_cast<std::size_t>(static_cast<const char*>(lf) - texto.data());
        if (!conRetorno) {
            return pos;
        }
        if (texto[pos - 1] == '\r') {
            return pos - 1;
        }
        ++pos;
    }
    return std::string_view::npos;
}

}  // namespace sangrix
