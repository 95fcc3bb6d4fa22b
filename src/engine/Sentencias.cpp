#include "Sentencias.h"

#include "Clave.h"

namespace sangrix {

std::size_t BuscarThen(std::string_view s) {
    bool enCadena = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            enCadena = !enCadena;
        } else if (enCadena) {
            continue;
        } else if (c == '\'') {
            return std::string_view::npos;
        } else if ((c == 't' || c == 'T') && (i == 0 || !EsDeNombre(s[i - 1])) &&
                   texto::EsPalabra(s.substr(i, 4), "then") &&
                   (i + 4 == s.size() || !EsDeNombre(s[i + 4]))) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A block If has nothing after its Then but perhaps a comment; without a
// Then the rest is taken from the fourth character.
bool EsIfDeBloque(std::string_view sentencia) {
    const std::size_t then = BuscarThen(sentencia);
    const std::size_t desde = then == std::string_view::npos ? 3 : then + 4;
    const std::string_view resto =
        desde < sentencia.size() ? texto::Recortar(sentencia.substr(desde)) : std::string_view();
    return resto.empty() || resto.front() == '\'';
}

// The end of a date literal such as #12:30:00# that begins at `i`, or npos:
// a '#' after a name is a type suffix, and one before a file number or a
// directive holds characters no date has.
std::size_t FinDeFecha(std::string_view s, std::size_t i) {
    if (i > 0 && EsDeNombre(s[i - 1])) {
        return std::string_view::npos;
    }
    bool digito = false;
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        const char c = texto::MinusculaAscii(s[k]);
        if (c == '#') {
            return digito ? k : std::string_view::npos;
        }
        digito = digito || EsDigito(c);
        if (!EsDigito(c) && c != '/' && c != ':' && c != '-' && c != '.' && c != ' ' && c != 'a' &&
            c != 'p' && c != 'm') {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// The statement at `desde` takes the rest of the line: an If, whose Then
// owns what follows it, or a Rem comment.
bool TomaElResto(std::string_view linea, std::size_t desde) {
    const std::string_view resto = texto::Recortar(linea.substr(desde));
    const std::string_view palabra = resto.substr(0, resto.find(' '));
    const Clave clave = ClasificarPalabra(palabra);
    return clave == Clave::If || clave == Clave::NumeralIf || texto::EsPalabra(palabra, "rem");
}

// Where the statements of a line begin: after a line number (digits and a
// space) and after a label (a name that is no keyword, and a colon).
std::size_t InicioDeSentencias(std::string_view linea) {
    std::size_t i = 0;
    while (i < linea.size() && EsDigito(linea[i])) {
        ++i;
    }
    if (i > 0 && i < linea.size() && linea[i] == ' ') {
        while (i < linea.size() && linea[i] == ' ') {
            ++i;
        }
    } else {
        i = 0;
    }
    std::size_t fin = i;
    while (fin < linea.size() && EsDeNombre(linea[fin])) {
        ++fin;
    }
    const bool etiqueta =
        fin > i && fin < linea.size() && linea[fin] == ':' &&
        (fin + 1 == linea.size() || linea[fin + 1] != '=') &&
        (EsDigito(linea[i]) || ClasificarPalabra(linea.substr(i, fin - i)) == Clave::Otra);
    return etiqueta ? fin + 1 : i;
}

}  // namespace sangrix
