#include "Clave.h"

#include "Texto.h"

namespace sangrix {

Clave ClasificarPalabra(std::string_view palabra) noexcept {
    constexpr std::size_t kMasLarga = 9;  // "attribute"
    if (palabra.size() < 2 || palabra.size() > kMasLarga) {
        return Clave::Otra;
    }
    char minusculas[kMasLarga];
    for (std::size_t i = 0; i < palabra.size(); ++i) {
        minusculas[i] = texto::MinusculaAscii(palabra[i]);
    }
    const std::string_view p(minusculas, palabra.size());
    // By length, so that a word is compared with a handful of keywords at most.
    switch (p.size()) {
        case 2:
            return p == "if" ? Clave::If : p == "do" ? Clave::Do : Clave::Otra;
        case 3:
            return p == "sub"   ? Clave::Sub
                   : p == "for" ? Clave::For
                   : p == "end" ? Clave::End
                   : p == "#if" ? Clave::NumeralIf
                                : Clave::Otra;
        case 4:
            return p == "next"   ? Clave::Next
                   : p == "loop" ? Clave::Loop
                   : p == "type" ? Clave::Type
                   : p == "wend" ? Clave::Wend
                   : p == "enum" ? Clave::Enum
                   : p == "with" ? Clave::With
                   : p == "else" ? Clave::Else
                   : p == "case" ? Clave::Case
                   : p == "#end" ? Clave::NumeralEnd
                                 : Clave::Otra;
        case 5:
            return p == "while" ? Clave::While : p == "#else" ? Clave::NumeralElse : Clave::Otra;
        case 6:
            return p == "select"   ? Clave::Select
                   : p == "public" ? Clave::Public
                   : p == "friend" ? Clave::Friend
                   : p == "static" ? Clave::Static
                   : p == "elseif" ? Clave::ElseIf
                                   : Clave::Otra;
        case 7:
            return p == "private"   ? Clave::Private
                   : p == "#elseif" ? Clave::NumeralElseIf
                                    : Clave::Otra;
        case 8:
            return p == "function"   ? Clave::Function
                   : p == "property" ? Clave::Property
                                     : Clave::Otra;
        default:
            return p == "attribute" ? Clave::Attribute : Clave::Otra;
    }
}

}  // namespace sangrix
