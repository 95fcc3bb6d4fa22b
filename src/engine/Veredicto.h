#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sangrix {

// Why the formatted text of a file must not be written back.
enum class Motivo : std::uint8_t {
    Ninguno,
    BajoCero,          // a closer with no block open, or a line below level zero
    BloqueEquivocado,  // a closer while a block of another kind is the innermost open
    Desbalanceado,     // the blocks do not balance at the end of the file
    SangriaExcesiva,   // a line would need more leading spaces than the editor loads
    // Not found by the engine but by the run, before formatting: a member
    // without the Attribute VB_Name line that the editor writes in every file.
    NoEsCodigoVb,
    Desbordamiento,       // the level does not fit in 32 bits
    AnchoNoRestable,      // a closer's width cannot be negated in 32 bits
    SinPalabraDetras,     // Public or Private with nothing after it
    MemoriaInsuficiente,  // the result does not fit in memory
};

// The engine's word on one text. `linea` is 1-based, counted in the input as
// it was given (0 when no line is to blame); for unbalanced blocks it is the
// line that opened the innermost block never closed.
struct Veredicto {
    Motivo motivo = Motivo::Ninguno;
    std::size_t linea = 0;
    std::string palabra;             // the statement that went wrong: "End If", "Public", "next"
    std::string bloque;              // the block it needed, found open or left open: "If", "Sub"
    std::size_t lineaDelBloque = 0;  // for a block found open, the line that opened it

    friend bool operator==(const Veredicto&, const Veredicto&) = default;
};

// The text may be written back.
constexpr bool Escribible(const Veredicto& veredicto) noexcept {
    return veredicto.motivo == Motivo::Ninguno;
}

// The formatting itself could not finish, as opposed to a file whose blocks
// the rules do not balance: there is no text at all.
constexpr bool EsFallo(const Veredicto& veredicto) noexcept {
    return veredicto.motivo >= Motivo::Desbordamiento;
}

// The reason in a few words of Spanish (UTF-8), without the line number:
// "End If sin If abierto", "End If, pero está abierto el Sub de la línea 2",
// "Sub abierto en la línea 88 sin End Sub".
std::string DescribirMotivo(const Veredicto& veredicto);

}  // namespace sangrix
