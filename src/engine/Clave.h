#pragma once

#include <cstdint>
#include <string_view>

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
    For,
    Next,
    Do,
    Loop,
    Type,
    While,
    Wend,
    Enum,
    With,
};

// The whole word, in any case, with nothing attached: "Sub:" and "\tIf" are
// Otra. Only ASCII letters are lowercased.
Clave ClasificarPalabra(std::string_view palabra) noexcept;

}  // namespace sangrix
