#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ConfigIndentacion.h"
#include "Texto.h"

namespace sangrix {

// The words the engine knows, as a line's key word or second word may hold
// them. Everything else is Otra.
enum class Clave : std::uint8_t {
    Otra,
    Attribute,
    Public,
    Private,
    Friend,
    Static,
    If,
    NumeralIf,
    ElseIf,
    NumeralElseIf,
    Else,
    NumeralElse,
    Select,
    Case,
    Property,
    End,
    NumeralEnd,
    Sub,
    Function,
    Type,
    Enum,
    For,
    Do,
    While,
    With,
    Next,
    Loop,
    Wend,
};

// What a key word does to the level, one value per rule of the indentation
// pass.
enum class Regla : std::uint8_t {
    Otra,              // moves by the word's own width, if it has one
    If,                // opens a block unless it is a single-line If
    Else,              // ElseIf and Else stand one If width to the left
    Select,            // opens the Select; its first Case opens the Cases
    Case,              // a later Case stands one Select width to the left
    Property,          // opens a Property
    NumeralIf,         // #If: opens the branches of conditional compilation
    NumeralElse,       // #ElseIf, #Else: the next branch starts where the first did
    NumeralEnd,        // #End If: ends the branches
    End,               // closes what its second word names
    Abre,              // opens a block of its own width
    AbreRutina,        // the same, with the blank line before it when asked
    Cierra,            // closes a block of its own width
    Modificador,       // Public, Private: the next word is the key word
    ModificadorLibre,  // Friend, Static: the same, unless nothing follows
};

// One known word: how it is spelt lowercased and in messages, its rule, and
// the width by which it moves the indentation (negated for a closer), as
// ObtenerIndentacion gives it.
struct Palabra {
    std::string_view minusculas;
    Clave clave;
    Regla regla;
    std::int32_t ConfigIndentacion::*ancho;  // null: the word has no width
    bool resta;
    std::string_view escrita;
    Clave bloque;  // what a closer, Else or Case needs open
};

// The lengths of the known words: "if" to "attribute".
inline constexpr std::size_t kLargoMinimoClave = 2;
inline constexpr std::size_t kLargoMaximoClave = 9;

namespace detalle {
// Every word the rules look at, in the order of the rules. The widths are
// those of the keyword table: "#if", "else", "case" and "end" have none of
// their own, and "select", "property" and "if" give theirs only to an End.
// clang-format off
inline constexpr Palabra kPalabras[] = {
    // lowercased   key word              rule                     width            negated  as written   needs open
    {"",           Clave::Otra,          Regla::Otra,             nullptr,          false, "", Clave::Otra},
    {"attribute",  Clave::Attribute,     Regla::Otra,             nullptr,          false, "Attribute", Clave::Otra},
    {"public",     Clave::Public,        Regla::Modificador,      nullptr,          false, "Public", Clave::Otra},
    {"private",    Clave::Private,       Regla::Modificador,      nullptr,          false, "Private", Clave::Otra},
    {"friend",     Clave::Friend,        Regla::ModificadorLibre, nullptr,          false, "Friend", Clave::Otra},
    {"static",     Clave::Static,        Regla::ModificadorLibre, nullptr,          false, "Static", Clave::Otra},
    {"if",         Clave::If,            Regla::If,               &ConfigIndentacion::If,           false, "If", Clave::Otra},
    {"#if",        Clave::NumeralIf,     Regla::NumeralIf,            nullptr,          false, "#If", Clave::Otra},
    {"elseif",     Clave::ElseIf,        Regla::Else,             nullptr,          false, "ElseIf", Clave::If},
    {"#elseif",    Clave::NumeralElseIf, Regla::NumeralElse,            nullptr,          false, "#ElseIf", Clave::NumeralIf},
    {"else",       Clave::Else,          Regla::Else,             nullptr,          false, "Else", Clave::If},
    {"#else",      Clave::NumeralElse,   Regla::NumeralElse,            nullptr,          false, "#Else", Clave::NumeralIf},
    {"select",     Clave::Select,        Regla::Select,           &ConfigIndentacion::Select,       false, "Select", Clave::Otra},
    {"case",       Clave::Case,          Regla::Case,             nullptr,          false, "Case", Clave::Select},
    {"property",   Clave::Property,      Regla::Property,         &ConfigIndentacion::Property,     false, "Property", Clave::Otra},
    {"end",        Clave::End,           Regla::End,              nullptr,          false, "End", Clave::Otra},
    {"#end",       Clave::NumeralEnd,    Regla::NumeralEnd,            nullptr,          false, "#End", Clave::Otra},
    {"sub",        Clave::Sub,           Regla::AbreRutina,       &ConfigIndentacion::SubFunction,  false, "Sub", Clave::Otra},
    {"function",   Clave::Function,      Regla::AbreRutina,       &ConfigIndentacion::SubFunction,  false, "Function", Clave::Otra},
    {"type",       Clave::Type,          Regla::AbreRutina,       &ConfigIndentacion::TypeEnum,     false, "Type", Clave::Otra},
    {"enum",       Clave::Enum,          Regla::AbreRutina,       &ConfigIndentacion::TypeEnum,     false, "Enum", Clave::Otra},
    {"for",        Clave::For,           Regla::Abre,             &ConfigIndentacion::For,          false, "For", Clave::Otra},
    {"do",         Clave::Do,            Regla::Abre,             &ConfigIndentacion::DoWhile,      false, "Do", Clave::Otra},
    {"while",      Clave::While,         Regla::Abre,             &ConfigIndentacion::DoWhile,      false, "While", Clave::Otra},
    {"with",       Clave::With,          Regla::Abre,             &ConfigIndentacion::With,         false, "With", Clave::Otra},
    {"next",       Clave::Next,          Regla::Cierra,           &ConfigIndentacion::For,          true,  "Next", Clave::For},
    {"loop",       Clave::Loop,          Regla::Cierra,           &ConfigIndentacion::DoWhile,      true,  "Loop", Clave::Do},
    {"wend",       Clave::Wend,          Regla::Cierra,           &ConfigIndentacion::DoWhile,      true,  "Wend", Clave::While},
};
// clang-format on

// Where a word goes in the hash of the table, from its length and its first
// two bytes lowercased: what tells the keywords apart.
inline constexpr std::size_t kHuecos = 128;

constexpr std::size_t Hueco(std::size_t largo, char primera, char segunda) {
    return (largo * 41 + static_cast<unsigned char>(primera) * 7 +
            static_cast<unsigned char>(segunda)) %
           kHuecos;
}

// The table as an open hash, built from the table itself, which stays the
// only list: a word is compared with one keyword, rarely two.
constexpr std::array<std::uint8_t, kHuecos> HashDeLaTabla() {
    std::array<std::uint8_t, kHuecos> hash{};
    for (std::size_t i = 1; i < std::size(kPalabras); ++i) {
        const std::string_view p = kPalabras[i].minusculas;
        std::size_t h = Hueco(p.size(), p[0], p[1]);
        while (hash[h] != 0) {
            h = (h + 1) % kHuecos;
        }
        hash[h] = static_cast<std::uint8_t>(i);
    }
    return hash;
}

inline constexpr std::array<std::uint8_t, kHuecos> kHash = HashDeLaTabla();

constexpr bool TablaEnOrdenDeClaves() {
    for (std::size_t i = 0; i < std::size(kPalabras); ++i) {
        if (static_cast<std::size_t>(kPalabras[i].clave) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TablaEnOrdenDeClaves(), "kPalabras holds one entry per Clave, in its order");
}  // namespace detalle

// The entry of `palabra`, the whole word in any case with nothing attached
// ("Sub:" and "\tIf" are unknown); an unknown word gives the entry of Otra.
// Only ASCII letters are lowercased. Inline: it runs for nearly every line.
inline const Palabra& BuscarPalabra(std::string_view palabra) noexcept {
    if (palabra.size() < kLargoMinimoClave || palabra.size() > kLargoMaximoClave) {
        return detalle::kPalabras[0];
    }
    for (std::size_t h = detalle::Hueco(palabra.size(), texto::MinusculaAscii(palabra[0]),
                                        texto::MinusculaAscii(palabra[1]));
         detalle::kHash[h] != 0; h = (h + 1) % detalle::kHuecos) {
        const Palabra& candidata = detalle::kPalabras[detalle::kHash[h]];
        if (texto::EsPalabra(palabra, candidata.minusculas)) {
            return candidata;
        }
    }
    return detalle::kPalabras[0];
}

inline const Palabra& PalabraDe(Clave clave) noexcept {
    return detalle::kPalabras[static_cast<std::size_t>(clave)];
}

inline Clave ClasificarPalabra(std::string_view palabra) noexcept {
    return BuscarPalabra(palabra).clave;
}

// A trimmed line whose first word is Attribute. The first one ends the header
// that the editor writes before the code (a form's designer, a class's BEGIN
// block), which keeps level 0 and its empty lines.
inline bool EsLineaDeAtributo(std::string_view linea) noexcept {
    return ClasificarPalabra(linea.substr(0, linea.find(' '))) == Clave::Attribute;
}

}  // namespace sangrix
