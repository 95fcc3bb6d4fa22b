#pragma once

#include <cstddef>
#include <string_view>

#include "Texto.h"

// How a line of Visual Basic splits into statements: a colon separates them
// outside string and date literals and comments, unless it is part of ":="
// (a named argument); a line number or a label in front is no statement.
namespace sangrix {

// A character of a name: ASCII letters and digits, the underscore, and the
// code page's letters above 127.
inline bool EsDeNombre(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
           b >= 0x80;
}

inline bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

// Where the keyword Then stands in `s`: a whole word, outside string
// literals and comments; npos without one.
std::size_t BuscarThen(std::string_view s);

// Whether the If statement `sentencia` opens a block: nothing follows its
// Then but perhaps a comment (without a Then, nothing follows the If).
bool EsIfDeBloque(std::string_view sentencia);

// The end of a date literal such as #12:30:00# that begins at `i`, or npos.
std::size_t FinDeFecha(std::string_view s, std::size_t i);

// The statement at `desde` takes the rest of the line: an If, whose Then
// owns what follows it, or a Rem comment.
bool TomaElResto(std::string_view linea, std::size_t desde);

// Where the statements of a line begin: after a line number (digits and a
// space) and after a label (a name that is no keyword, and a colon).
std::size_t InicioDeSentencias(std::string_view linea);

// Calls `f(sentencia)` for every statement of `linea`, trimmed, in order.
template <typename F>
void ParaCadaSentencia(std::string_view linea, F&& f) {
    const auto entregar = [&](std::string_view sentencia) {
        sentencia = texto::Recortar(sentencia);
        if (!sentencia.empty()) {
            f(sentencia);
        }
    };
    std::size_t inicio = InicioDeSentencias(linea);
    if (TomaElResto(linea, inicio)) {
        entregar(linea.substr(inicio));
        return;
    }
    bool enCadena = false;
    for (std::size_t i = inicio; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == '"') {
            enCadena = !enCadena;
        } else if (enCadena) {
            continue;
        } else if (c == '\'') {
            break;
        } else if (c == '#') {
            if (const std::size_t fin = FinDeFecha(linea, i); fin != std::string_view::npos) {
                i = fin;
            }
        } else if (c == ':' && (i + 1 == linea.size() || linea[i + 1] != '=')) {
            entregar(linea.substr(inicio, i - inicio));
            inicio = i + 1;
            if (TomaElResto(linea, inicio)) {
                break;
            }
        }
    }
    entregar(linea.substr(inicio));
}

}  // namespace sangrix
