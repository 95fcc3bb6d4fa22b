#pragma once

#include <cstdint>
#include <optional>

namespace sangrix {

// Widths in spaces for each kind of block, the blank line before routines,
// and the switches of a project's own style, whose initial values keep the
// rules as they are. The initial values are those a user with nothing stored
// gets.
struct ConfigIndentacion {
    std::int32_t If = 3;
    std::int32_t With = 3;
    std::int32_t SubFunction = 3;
    std::int32_t For = 3;
    std::int32_t DoWhile = 3;
    std::int32_t TypeEnum = 3;
    std::int32_t Select = 3;
    std::int32_t Property = 3;
    bool LineaVacia = true;

    // The header before the first Attribute line (a form's designer, a
    // class's BEGIN block) kept byte for byte, as the editor wrote it.
    bool MantenerCabecera = false;
    // Procedure attribute lines at column 0, where the editor writes them.
    bool AtributosAlMargen = false;
    // Line labels and line numbers at column 0, as the editor keeps them.
    bool EtiquetasAlMargen = false;
    // Continued lines joined into one; off, each stays a line of its own.
    bool UnirLineas = true;
    // The width of #If blocks; none, the If width.
    std::optional<std::int32_t> DirectivaIf = std::nullopt;
    // #If, #ElseIf, #Else, #End If and #Const at column 0.
    bool DirectivasAlMargen = false;

    std::int32_t AnchoDirectivas() const { return DirectivaIf.value_or(If); }

    friend bool operator==(const ConfigIndentacion&, const ConfigIndentacion&) = default;
};

}  // namespace sangrix
