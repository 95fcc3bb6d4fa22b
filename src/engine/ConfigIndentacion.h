#pragma once

#include <cstdint>

namespace sangrix {

// Widths in spaces for each kind of block, and the blank line before routines.
// The initial values are those a user with nothing stored gets.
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

    friend bool operator==(const ConfigIndentacion&, const ConfigIndentacion&) = default;
};

}  // namespace sangrix
