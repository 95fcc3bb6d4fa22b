#pragma once

#include <cstdint>
#include <vector>

namespace sangrix::diferencias {

// The lines of two texts that are not in a common subsequence of both: what
// was removed from the first and what was put in the second.
struct LineasCambiadas {
    std::vector<bool> quitadas;  // one per line of the first text
    std::vector<bool> puestas;   // one per line of the second text
};

// Compares two texts given as their lines' numbers (equal lines, equal
// numbers; numbers from 0 up) by Myers' algorithm in linear space, which
// finds a shortest edit script. A line found nowhere in the other text is
// changed whatever happens, and is left out of the search, as GNU diff does.
// When the texts still differ in very many lines, a search that grows past
// a cost that rises with the square root of their length is cut at its
// furthest point: the script is still correct, only perhaps not the
// shortest, and the time stays near the lines times that cost.
LineasCambiadas CompararLineas(std::vector<std::uint32_t> antes,
                               std::vector<std::uint32_t> despues);

}  // namespace sangrix::diferencias
