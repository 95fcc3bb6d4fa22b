/*
 * Holds the keyword table and finds the row of a word whatever its ASCII case. At compile time the
 * rows are grouped by length and each keyword is packed into a Llave; BuscarPalabra packs its
 * argument the same way and compares it only with the keys of that length. A word that matches
 * none gets row 0, Clave::Otra, so callers always receive a reference to a row of the static
 * table. PalabraDe goes from a Clave straight to its row, which requires the rows to follow the
 * order of the enum.
 */
#include "Clave.h"

#include <array>
#include <cstddef>

#include "Texto.h"

namespace sangrix {

namespace {

using C = ConfigIndentacion;

// Every word the rules look at, in the order of the rules. The widths are
// those of the keyword table: "#if", "else", "case" and "end" have none of
// their own, and "select", "property" and "if" give theirs only to an End.
// clang-format off
constexpr Palabra kPalabras[] = {
    // lowercased   key word              rule                     width            negated  as written   needs open
    {"",           Clave::Otra,          Regla::Otra,             nullptr,          false, "", Clave::Otra},
    {"attribute",  Clave::Attribute,     Regla::Otra,             nullptr,          false, "Attribute", Clave::Otra},
    {"public",     Clave::Public,        Regla::Modificador,      nullptr,          false, "Public", Clave::Otra},
    {"private",    Clave::Private,       Regla::Modificador,      nullptr,          false, "Private", Clave::Otra},
    {"friend",     Clave::Friend,        Regla::ModificadorLibre, nullptr,          false, "Friend", Clave::Otra},
    {"static",     Clave::Static,        Regla::ModificadorLibre, nullptr,          false, "Static", Clave::Otra},
    {"if",         Clave::If,            Regla::If,               &C::If,           false, "If", Clave::Otra},
    {"#if",        Clave::NumeralIf,     Regla::NumeralIf,            nullptr,          false, "#If", Clave::Otra},
    {"elseif",     Clave::ElseIf,        Regla::Else,             nullptr,          false, "ElseIf", Clave::If},
    {"#elseif",    Clave::NumeralElseIf, Regla::NumeralElse,            nullptr,          false, "#ElseIf", Clave::NumeralIf},
    {"else",       Clave::Else,          Regla::Else,             nullptr,          false, "Else", Clave::If},
    {"#else",      Clave::NumeralElse,   Regla::NumeralElse,            nullptr,          false, "#Else", Clave::NumeralIf},
    {"select",     Clave::Select,        Regla::Select,           &C::Select,       false, "Select", Clave::Otra},
    {"case",       Clave::Case,          Regla::Case,             nullptr,          false, "Case", Clave::Select},
    {"property",   Clave::Property,      Regla::Property,         &C::Property,     false, "Property", Clave::Otra},
    {"end",        Clave::End,           Regla::End,              nullptr,          false, "End", Clave::Otra},
    {"#end",       Clave::NumeralEnd,    Regla::NumeralEnd,            nullptr,          false, "#End", Clave::Otra},
    {"sub",        Clave::Sub,           Regla::AbreRutina,       &C::SubFunction,  false, "Sub", Clave::Otra},
    {"function",   Clave::Function,      Regla::AbreRutina,       &C::SubFunction,  false, "Function", Clave::Otra},
    {"type",       Clave::Type,          Regla::AbreRutina,       &C::TypeEnum,     false, "Type", Clave::Otra},
    {"enum",       Clave::Enum,          Regla::AbreRutina,       &C::TypeEnum,     false, "Enum", Clave::Otra},
    {"for",        Clave::For,           Regla::Abre,             &C::For,          false, "For", Clave::Otra},
    {"do",         Clave::Do,            Regla::Abre,             &C::DoWhile,      false, "Do", Clave::Otra},
    {"while",      Clave::While,         Regla::Abre,             &C::DoWhile,      false, "While", Clave::Otra},
    {"with",       Clave::With,          Regla::Abre,             &C::With,         false, "With", Clave::Otra},
    {"next",       Clave::Next,          Regla::Cierra,           &C::For,          true,  "Next", Clave::For},
    {"loop",       Clave::Loop,          Regla::Cierra,           &C::DoWhile,      true,  "Loop", Clave::Do},
    {"wend",       Clave::Wend,          Regla::Cierra,           &C::DoWhile,      true,  "Wend", Clave::While},
};
// clang-format on

constexpr std::size_t kMasLarga = 9;  // "attribute"

// A lowercased word of up to nine bytes as one number and its last byte, so
// that a lookup compares integers.
struct Llave {
    // The first byte sits in the lowest bits: "if" is 0x6669, from 'i' 0x69 and 'f' 0x66.
    std::uint64_t primeros = 0;  // the first eight bytes
    // Zero for words of up to eight bytes; among the keywords only "attribute" has a ninth.
    char noveno = 0;

    friend constexpr bool operator==(const Llave&, const Llave&) = default;
};

// Expects text already in lowercase, as the table's first column is. The cast to unsigned char
// matters: a negative char would be sign-extended when widened and would set the bits of all the
// bytes above it.
constexpr Llave LlaveDe(std::string_view minusculas) {
    Llave llave;
    for (std::size_t i = 0; i < minusculas.size() && i < 8; ++i) {
        llave.primeros |= static_cast<std::uint64_t>(static_cast<unsigned char>(minusculas[i]))
                          << (8 * i);
    }
    llave.noveno = minusculas.size() > 8 ? minusculas[8] : 0;
    return llave;
}

// The entries of each length, so that a word is compared with a handful of
// keywords at most. Built from the table, which stays the only list.
struct Indice {
    // Row numbers in kPalabras, by length and then by slot; llaves holds the key of the same slot
    // and cuantas how many slots are in use. Four bytes is the fullest length, with nine keywords
    // of the twelve that fit.
    std::array<std::array<std::uint8_t, 12>, kMasLarga + 1> entradas{};
    std::array<std::array<Llave, 12>, kMasLarga + 1> llaves{};
    std::array<std::uint8_t, kMasLarga + 1> cuantas{};
};

constexpr Indice IndiceDeLargos() {
    Indice indice;
    // Row 0 is the answer for unknown words, not a keyword, so it stays out of the index.
    for (std::size_t i = 1; i < std::size(kPalabras); ++i) {
        const std::size_t largo = kPalabras[i].minusculas.size();
        indice.llaves[largo][indice.cuantas[largo]] = LlaveDe(kPalabras[i].minusculas);
        // The count goes up only here, after the key is stored, so that key and row number share
        // one slot.
        indice.entradas[largo][indice.cuantas[largo]++] = static_cast<std::uint8_t>(i);
    }
    return indice;
}

// Being constexpr, a thirteenth keyword of one length, or one longer than kMasLarga, is an access
// out of bounds that stops the build instead of corrupting the index.
constexpr Indice kIndice = IndiceDeLargos();

// Checks that row i holds the Clave whose value is i, since PalabraDe uses that value as an index.
constexpr bool TablaEnOrdenDeClaves() {
    for (std::size_t i = 0; i < std::size(kPalabras); ++i) {
        if (static_cast<std::size_t>(kPalabras[i].clave) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TablaEnOrdenDeClaves(), "kPalabras holds one entry per Clave, in its order");

}  // namespace

const Palabra& BuscarPalabra(std::string_view palabra) noexcept {
    // No keyword has fewer than two bytes, and the upper limit also keeps `largo` inside the
    // arrays of kIndice.
    if (palabra.size() < 2 || palabra.size() > kMasLarga) {
        return kPalabras[0];
    }
    const std::size_t largo = palabra.size();
    // The same packing as LlaveDe, lowercasing on the way so that no copy of the word is needed.
    // The two must change together, or no word would match its key.
    Llave llave;
    for (std::size_t i = 0; i < largo && i < 8; ++i) {
        llave.primeros |= static_cast<std::uint64_t>(
                              static_cast<unsigned char>(texto::MinusculaAscii(palabra[i])))
                          << (8 * i);
    }
    llave.noveno = largo > 8 ? texto::MinusculaAscii(palabra[8]) : 0;
    // "NEXT" is compared with else, case, #end, type, enum and with before it matches the seventh
    // key of length four.
    for (std::size_t i = 0; i < kIndice.cuantas[largo]; ++i) {
        if (kIndice.llaves[largo][i] == llave) {
            return kPalabras[kIndice.entradas[largo][i]];
        }
    }
    return kPalabras[0];
}

// No search: the static_assert above is what makes this index right.
const Palabra& PalabraDe(Clave clave) noexcept {
    return kPalabras[static_cast<std::size_t>(clave)];
}

}  // namespace sangrix
