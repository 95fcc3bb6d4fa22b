#pragma once

// What formatting keeps for any input and any settings, checked on generated
// texts by PropiedadesTest and on the fuzzer's inputs by fuzz/fuzz_engine.cpp.
// No test framework here: the fuzzer links none.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ConfigIndentacion.h"
#include "engine/FormatearTexto.h"
#include "engine/Lineas.h"
#include "engine/Normalizar.h"

namespace sangrix::prueba {

// ---------------------------------------------------------------------------
// Settings and text in one run of bytes, as the fuzzer hands them over.
//
//   byte 0        switches: bit 0 LineaVacia, bit 1 one width for all eight,
//                 bit 7 a byte of the project's style follows
//   style         when bit 7: bit 0 MantenerCabecera, bit 1 AtributosAlMargen,
//                 bit 2 EtiquetasAlMargen, bit 3 continued lines not joined,
//                 bit 4 DirectivasAlMargen, bit 5 a width selector for #If
//                 blocks comes after the others
//   selectors     one, or eight in declared order (If, With, SubFunction, For,
//                 DoWhile, TypeEnum, Select, Property), then the #If one
//   the rest      the text
//
// A selector is a digit for that width, 0xFF followed by four bytes of a
// little-endian 32-bit width, or any other byte b for kAnchosSelector[b % 16].
// So "23" followed by a text means all widths 3 without the blank line, and a
// seed file stays readable. Missing bytes give width 0 and an empty text.
// ---------------------------------------------------------------------------

// The widths users type and those at the edges of the level arithmetic.
inline constexpr std::array<std::int32_t, 16> kAnchosSelector{
    0,
    1,
    3,
    9,
    -1,
    -3,
    -9,
    std::numeric_limits<std::int32_t>::max(),
    std::numeric_limits<std::int32_t>::min(),
    -std::numeric_limits<std::int32_t>::max(),
    std::numeric_limits<std::int32_t>::max() - 1,
    2,
    1000,
    1 << 20,
    1 << 30,
    -(1 << 30),
};

inline constexpr unsigned char kAnchoLiteral = 0xFF;

struct EntradaFuzz {
    ConfigIndentacion config;
    std::string_view texto;
};

class LectorBytes {
  public:
    explicit LectorBytes(std::string_view bytes) : resto_(bytes) {}

    unsigned char Byte() {
        if (resto_.empty()) {
            return '0';
        }
        const auto b = static_cast<unsigned char>(resto_.front());
        resto_.remove_prefix(1);
        return b;
    }

    std::int32_t Ancho() {
        const unsigned char b = Byte();
        if (b >= '0' && b <= '9') {
            return b - '0';
        }
        if (b != kAnchoLiteral) {
            return kAnchosSelector[b % kAnchosSelector.size()];
        }
        std::uint32_t valor = 0;
        for (int i = 0; i < 4; ++i) {
            valor |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        }
        std::int32_t ancho;
        std::memcpy(&ancho, &valor, sizeof ancho);
        return ancho;
    }

    std::string_view Resto() const { return resto_; }

  private:
    std::string_view resto_;
};

inline EntradaFuzz DecodificarEntrada(std::string_view bytes) {
    LectorBytes lector(bytes);
    EntradaFuzz entrada;
    const unsigned char interruptores = lector.Byte();
    ConfigIndentacion& c = entrada.config;
    c.LineaVacia = (interruptores & 1) != 0;
    const unsigned char estilo = (interruptores & 0x80) != 0 ? lector.Byte() : 0;
    c.MantenerCabecera = (estilo & 1) != 0;
    c.AtributosAlMargen = (estilo & 2) != 0;
    c.EtiquetasAlMargen = (estilo & 4) != 0;
    c.UnirLineas = (estilo & 8) == 0;
    c.DirectivasAlMargen = (estilo & 16) != 0;
    std::int32_t ConfigIndentacion::*const campos[] = {
        &ConfigIndentacion::If,     &ConfigIndentacion::With,    &ConfigIndentacion::SubFunction,
        &ConfigIndentacion::For,    &ConfigIndentacion::DoWhile, &ConfigIndentacion::TypeEnum,
        &ConfigIndentacion::Select, &ConfigIndentacion::Property};
    if ((interruptores & 2) != 0) {
        const std::int32_t ancho = lector.Ancho();
        for (auto campo : campos) {
            c.*campo = ancho;
        }
    } else {
        for (auto campo : campos) {
            c.*campo = lector.Ancho();
        }
    }
    if ((estilo & 32) != 0) {
        c.DirectivaIf = lector.Ancho();
    }
    entrada.texto = lector.Resto();
    return entrada;
}

// ---------------------------------------------------------------------------
// The properties.
// ---------------------------------------------------------------------------

inline bool TodosLosAnchosCero(const ConfigIndentacion& c) {
    return c.If == 0 && c.With == 0 && c.SubFunction == 0 && c.For == 0 && c.DoWhile == 0 &&
           c.TypeEnum == 0 && c.Select == 0 && c.Property == 0 && c.AnchoDirectivas() == 0;
}

// Calls `f(linea)` for every line of `texto` split at `salto`.
template <typename F>
void ParaCadaLineaDe(std::string_view texto, std::string_view salto, F&& f) {
    for (;;) {
        const std::size_t fin = texto.find(salto);
        f(texto.substr(0, fin));
        if (fin == std::string_view::npos) {
            return;
        }
        texto.remove_prefix(fin + salto.size());
    }
}

// The text without its line breaks, spaces, underscores and, when asked,
// apostrophes: what formatting moves between lines or takes away as the
// rules say, so that what is left must come out whole and in its order.
inline std::string Contenido(std::string_view texto, std::string_view salto, bool sinApostrofes) {
    std::string contenido;
    ParaCadaLineaDe(texto, salto, [&](std::string_view linea) {
        for (char c : linea) {
            if (c != ' ' && c != '_' && !(sinApostrofes && c == '\'')) {
                contenido += c;
            }
        }
    });
    return contenido;
}

// How many lines the input has, as the verdict counts them.
inline std::size_t LineasDeEntrada(std::string_view texto) {
    const std::string_view salto = TextoSalto(DetectarSalto(texto));
    std::size_t lineas = 0;
    ParaCadaLinea(texto, salto, [&](std::string_view) { ++lineas; });
    return lineas;
}

// A verdict names a line of the input (a failure of memory may name none)
// and has a reason to give.
inline bool VeredictoCoherente(std::string_view entrada, const TextoFormateado& r) {
    const Veredicto& v = r.veredicto;
    if (Escribible(v)) {
        return v.linea == 0;
    }
    if (EsFallo(v) && !r.texto.empty()) {
        return false;
    }
    const bool sinLinea = v.linea == 0 && v.motivo == Motivo::MemoriaInsuficiente;
    return (sinLinea || (v.linea >= 1 && v.linea <= LineasDeEntrada(entrada))) &&
           !DescribirMotivo(v).empty();
}

// The normalisation the slow way, one step on the whole text after another:
// what the streaming stages of Normalizar must give line for line.
inline std::string Reemplazar(std::string_view s, std::string_view buscado, std::string_view por) {
    std::string r;
    std::size_t desde = 0;
    for (std::size_t p; (p = s.find(buscado, desde)) != std::string_view::npos;
         desde = p + buscado.size()) {
        r.append(s.substr(desde, p - desde)).append(por);
    }
    return r.append(s.substr(desde));
}

// Trims every line; in a text whose break is LF alone, the spaces after a CR
// that would end a line stay (a CR and a LF would read as a CR LF).
inline std::string RecortarLineas(std::string_view s, std::string_view salto) {
    std::string r;
    bool primera = true;
    ParaCadaLineaDe(s, salto, [&](std::string_view linea) {
        if (!primera) {
            r += salto;
        }
        primera = false;
        const std::size_t inicio = linea.find_first_not_of(' ');
        if (inicio != std::string_view::npos) {
            const std::size_t fin = linea.find_last_not_of(' ') + 1;
            const bool retornoAlFinal = salto.size() == 1 && linea[fin - 1] == '\r';
            r += linea.substr(inicio, retornoAlFinal ? std::string_view::npos : fin - inicio);
        }
    });
    return r;
}

// The line begins with the word Attribute, in any case.
inline bool EmpiezaPorAttribute(std::string_view linea) {
    const std::string_view palabra = linea.substr(0, linea.find(' '));
    if (palabra.size() != 9) {
        return false;
    }
    for (std::size_t i = 0; i < 9; ++i) {
        if (std::tolower(static_cast<unsigned char>(palabra[i])) != "attribute"[i]) {
            return false;
        }
    }
    return true;
}

inline std::vector<std::string> NormalizarPasoAPaso(std::string_view texto,
                                                    std::string_view salto) {
    std::string s = RecortarLineas(texto, salto);
    // Left to right, again and again, until no trimmed line runs on: a line
    // "_" alone inside a continued statement runs on as well, and so does
    // one that joining left ending in " _".
    const std::string continuacion = std::string(" _").append(salto);
    while (s.find(continuacion) != std::string::npos) {
        while (s.find(continuacion) != std::string::npos) {
            s = Reemplazar(s, continuacion, " ");
        }
        s = RecortarLineas(s, salto);
    }
    // A continuation that ends the text runs on into nothing.
    while (s.ends_with(" _")) {
        s.pop_back();
        s = RecortarLineas(s, salto);
    }
    std::vector<std::string> todas;
    ParaCadaLineaDe(s, salto, [&](std::string_view linea) { todas.emplace_back(linea); });
    // After the header one empty line of every run stays; none at the end.
    std::vector<std::string> lineas;
    bool enCabecera = true;
    for (const std::string& linea : todas) {
        if (linea.empty() && !enCabecera && !lineas.empty() && lineas.back().empty()) {
            continue;
        }
        enCabecera = enCabecera && !EmpiezaPorAttribute(linea);
        lineas.push_back(linea);
    }
    while (!lineas.empty() && lineas.back().empty()) {
        lineas.pop_back();
    }
    return lineas;
}

struct LineasNormalizadas {
    std::vector<std::string> lineas;
    void Linea(std::string_view linea, const Origen&) { lineas.emplace_back(linea); }
    void Fin() {}
};

struct Comprobacion {
    std::string incumplida;  // empty when every property holds
    bool fallo = false;      // formatting could not finish
    bool estable = false;    // the result was formatted again and compared
};

namespace detalle {

inline std::string DescribirFallo(const Veredicto& v) {
    return DescribirMotivo(v) + " at line " + std::to_string(v.linea);
}

// The streaming normalisation gives the lines of the whole-text steps.
inline std::string NormalizacionDistinta(std::string_view entrada) {
    const std::string_view salto = TextoSalto(DetectarSalto(entrada));
    LineasNormalizadas normalizadas;
    Normalizar(entrada, salto, normalizadas);
    if (normalizadas.lineas != NormalizarPasoAPaso(entrada, salto)) {
        return "the normalised lines differ from those of the whole-text steps";
    }
    return {};
}

// Formatting adds spaces and breaks, and apostrophes only to the lines it
// marks below level zero; any other byte comes from the input.
inline std::string BytesAjenos(std::string_view entrada, const TextoFormateado& r) {
    std::array<bool, 256> presente{};
    for (char c : entrada) {
        presente[static_cast<unsigned char>(c)] = true;
    }
    presente[' '] = presente['\r'] = presente['\n'] = true;
    if (!Escribible(r.veredicto)) {
        presente['\''] = true;
    }
    for (char c : r.texto) {
        if (!presente[static_cast<unsigned char>(c)]) {
            return "the result holds byte " + std::to_string(static_cast<unsigned char>(c)) +
                   " that the input does not";
        }
    }
    return {};
}

// Nothing else is lost or reordered; underscores only go, apostrophes
// only come. The result is read by the break the next formatting finds in
// it (an LF text joined into one line ending in CR ends in CR LF).
inline std::string ContenidoPerdido(std::string_view entrada, const TextoFormateado& r) {
    const std::string_view salto = TextoSalto(r.salto);
    const std::string_view saltoResultado = TextoSalto(DetectarSalto(r.texto));
    const bool marcado = !Escribible(r.veredicto);
    if (Contenido(entrada, salto, marcado) != Contenido(r.texto, saltoResultado, marcado)) {
        return "the result lost, added or reordered characters other than spaces, breaks, "
               "underscores and apostrophes";
    }
    const auto cuenta = [](std::string_view s, char c) {
        return std::count(s.begin(), s.end(), c);
    };
    if (cuenta(r.texto, '_') > cuenta(entrada, '_')) {
        return "the result holds more underscores than the input";
    }
    if (cuenta(r.texto, '\'') < cuenta(entrada, '\'')) {
        return "the result holds fewer apostrophes than the input";
    }
    return {};
}

// A text that may be written loads in the editor as far as the formatting
// is concerned: no line has more than 256 spaces in front unless it is a
// line of the input kept as it was (a header kept as the editor wrote it),
// and none passes 1,023 bytes unless the input already held a line that
// long.
inline std::string IlegibleParaElEditor(std::string_view entrada, const TextoFormateado& r) {
    if (!Escribible(r.veredicto)) {
        return {};
    }
    const auto espaciosDelante = [](std::string_view linea) {
        return std::min(linea.find_first_not_of(' '), linea.size());
    };
    std::size_t masLargaEntrada = 0;
    std::vector<std::string_view> muySangradasEntrada;
    ParaCadaLineaDe(entrada, TextoSalto(r.salto), [&](std::string_view linea) {
        masLargaEntrada = std::max(masLargaEntrada, linea.size());
        if (espaciosDelante(linea) > 256) {
            muySangradasEntrada.push_back(linea);
        }
    });
    const auto deLaEntrada = [&](std::string_view linea) {
        return std::find(muySangradasEntrada.begin(), muySangradasEntrada.end(), linea) !=
               muySangradasEntrada.end();
    };
    std::string incumplida;
    ParaCadaLineaDe(r.texto, TextoSalto(r.salto), [&](std::string_view linea) {
        if (incumplida.empty() && espaciosDelante(linea) > 256 && !deLaEntrada(linea)) {
            incumplida = "a line of the result has more than 256 spaces in front";
        } else if (incumplida.empty() && linea.size() > 1023 && masLargaEntrada <= 1023) {
            incumplida = "a line of the result passes 1,023 bytes";
        }
    });
    return incumplida;
}

// With every width 0 and no blank line before routines nothing is ever
// indented: no line begins with a space, but one that the editor's limit
// made keep the spaces it had. (A header kept as it is and a continued
// statement kept as its lines keep theirs.)
inline std::string SangriaSinAnchos(const ConfigIndentacion& config, const TextoFormateado& r) {
    if (!TodosLosAnchosCero(config) || config.LineaVacia || config.MantenerCabecera ||
        !config.UnirLineas) {
        return {};
    }
    std::string incumplida;
    ParaCadaLineaDe(r.texto, TextoSalto(r.salto), [&](std::string_view linea) {
        if (incumplida.empty() && !linea.empty() && linea.front() == ' ' && linea.size() <= 1023) {
            incumplida = "with every width 0 a line begins with a space";
        }
    });
    return incumplida;
}

// A valid result formatted again with the same settings comes back the
// same, byte for byte: formatting a formatted file changes nothing.
inline std::string Inestable(const ConfigIndentacion& config, const TextoFormateado& r,
                             bool& comparado) {
    if (!Escribible(r.veredicto)) {
        return {};
    }
    const TextoFormateado otra = FormatearTexto(r.texto, config);
    if (EsFallo(otra.veredicto)) {
        if (otra.veredicto.motivo == Motivo::MemoriaInsuficiente) {
            return {};  // memory may run out the second time as well as the first
        }
        return "formatting the valid result again fails: " + DescribirFallo(otra.veredicto);
    }
    comparado = true;
    if (otra.texto != r.texto) {
        return "formatting the valid result again changes it";
    }
    if (!Escribible(otra.veredicto)) {
        return "formatting the valid result again marks it not valid";
    }
    return {};
}

}  // namespace detalle

namespace detalle {

inline Comprobacion ComprobarUnTexto(std::string_view entrada, const ConfigIndentacion& config) {
    Comprobacion resultado;
    resultado.incumplida = NormalizacionDistinta(entrada);
    if (!resultado.incumplida.empty()) {
        return resultado;
    }
    const TextoFormateado r = FormatearTexto(entrada, config);
    if (!VeredictoCoherente(entrada, r)) {
        resultado.incumplida =
            "the verdict names no line of the input or no reason: " + DescribirFallo(r.veredicto);
        return resultado;
    }
    if (EsFallo(r.veredicto)) {
        resultado.fallo = true;
        return resultado;
    }
    if (r.salto != DetectarSalto(entrada)) {
        resultado.incumplida = "the result does not use the input's line break";
    }
    for (const std::string& incumplida :
         {BytesAjenos(entrada, r), ContenidoPerdido(entrada, r), SangriaSinAnchos(config, r),
          IlegibleParaElEditor(entrada, r)}) {
        if (resultado.incumplida.empty()) {
            resultado.incumplida = incumplida;
        }
    }
    if (resultado.incumplida.empty()) {
        resultado.incumplida = Inestable(config, r, resultado.estable);
    }
    return resultado;
}

}  // namespace detalle

// Any input and any widths end in a result or in one of the engine's own
// failures, never in anything else; then the properties above hold. They are
// checked on the text as it comes and on the text put after an Attribute
// line, where every rule applies.
inline Comprobacion ComprobarPropiedades(std::string_view entrada,
                                         const ConfigIndentacion& config) {
    Comprobacion resultado = detalle::ComprobarUnTexto(entrada, config);
    if (!resultado.incumplida.empty()) {
        return resultado;
    }
    const std::string conAtributo =
        std::string("Attribute VB_Name = \"f\"").append(TextoSalto(DetectarSalto(entrada))) +
        std::string(entrada);
    Comprobacion codigo = detalle::ComprobarUnTexto(conAtributo, config);
    if (!codigo.incumplida.empty()) {
        codigo.incumplida += " (after an Attribute line)";
    }
    codigo.fallo = codigo.fallo || resultado.fallo;
    codigo.estable = codigo.estable || resultado.estable;
    return codigo;
}

// The bytes of `s` as a C string literal, for messages that must show CR, LF
// and code-page bytes.
inline std::string Escapar(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string e = "\"";
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r') {
            e += "\\r";
        } else if (c == '\n') {
            e += "\\n";
        } else if (c == '\t') {
            e += "\\t";
        } else if (c == '"' || c == '\\') {
            e += '\\';
            e += c;
        } else if (b < 0x20 || b >= 0x7F) {
            e += "\\x";
            e += kHex[b >> 4];
            e += kHex[b & 15];
            e += "\"\"";  // so that a following hex digit is not taken in
        } else {
            e += c;
        }
    }
    return e + "\"";
}

}  // namespace sangrix::prueba
