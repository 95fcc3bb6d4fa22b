#pragma once

#include <cstddef>
#include <string_view>

namespace sangrix {

// The line break a text uses: CR LF, or LF alone for a text that holds LF
// but no CR LF at all (as git checkouts often leave files on Unix).
enum class SaltoLinea { CrLf, Lf };

std::string_view TextoSalto(SaltoLinea salto) noexcept;

SaltoLinea DetectarSalto(std::string_view texto) noexcept;

// The break the first line of `texto` ends with; CR LF when it has none.
SaltoLinea SaltoDeLaPrimeraLinea(std::string_view texto) noexcept;

// Start of the first occurrence of `salto` at or after `desde`, or npos.
std::size_t BuscarSalto(std::string_view texto, std::size_t desde, std::string_view salto) noexcept;

// Calls `f(linea)` for every line of `texto` split at `salto`, the text after
// the last break included, even when empty.
template <typename F>
void ParaCadaLinea(std::string_view texto, std::string_view salto, F&& f) {
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = BuscarSalto(texto, inicio, salto);
        if (fin == std::string_view::npos) {
            f(texto.substr(inicio));
            return;
        }
        f(texto.substr(inicio, fin - inicio));
        inicio = fin + salto.size();
    }
}

}  // namespace sangrix
