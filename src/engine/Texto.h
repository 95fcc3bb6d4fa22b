#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-wise text helpers: one character per byte, ASCII case only, so that
// bytes of the file's code page above 127 are never touched.
namespace sangrix::texto {

constexpr char MinusculaAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when `palabra` lowercased is exactly `minusculas` (already lowercase).
constexpr bool EsPalabra(std::string_view palabra, std::string_view minusculas) noexcept {
    if (palabra.size() != minusculas.size()) {
        return false;
    }
    for (std::size_t i = 0; i < palabra.size(); ++i) {
        if (MinusculaAscii(palabra[i]) != minusculas[i]) {
            return false;
        }
    }
    return true;
}

// Removes leading and trailing spaces (U+0020) only.
constexpr std::string_view Recortar(std::string_view s) noexcept {
    std::size_t inicio = 0;
    std::size_t fin = s.size();
    while (inicio < fin && s[inicio] == ' ') {
        ++inicio;
    }
    while (fin > inicio && s[fin - 1] == ' ') {
        --fin;
    }
    return s.substr(inicio, fin - inicio);
}

// Trims a line of the text as Recortar does, but in a text whose break is LF
// alone the spaces after a CR that would end the line stay: without them the
// CR and the break would read as CR LF, a break of the other kind, and the
// next formatting would split the text elsewhere.
constexpr std::string_view RecortarLinea(std::string_view s, bool soloLf) noexcept {
    const std::string_view recortada = Recortar(s);
    if (!soloLf || recortada.empty() || recortada.back() != '\r') {
        return recortada;
    }
    const std::size_t inicio = static_cast<std::size_t>(recortada.data() - s.data());
    return s.substr(inicio);
}

// Position of the first occurrence of `minusculas` in `s` lowercased, or npos.
std::size_t BuscarSinMayusculas(std::string_view s, std::string_view minusculas) noexcept;

}  // namespace sangrix::texto
