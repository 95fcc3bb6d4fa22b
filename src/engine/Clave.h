#pragma once

#include <cstdint>
#include <string_view>

#include "ConfigIndentacion.h"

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

// The entry of `palabra`, the whole word in any case with nothing attached
// ("Sub:" and "\tIf" are unknown); an unknown word gives the entry of Otra.
// Only ASCII letters are lowercased.
const Palabra& BuscarPalabra(std::string_view palabra) noexcept;

inline Clave ClasificarPalabra(std::string_view palabra) noexcept {
    return BuscarPalabra(palabra).clave;
}

// The entry of a known word.
const Palabra& PalabraDe(Clave clave) noexcept;

}  // namespace sangrix
