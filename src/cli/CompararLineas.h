#pragma once

#include <string_view>
#include <vector>

namespace sangrix::cli {

// The lines of two texts that are not in a common subsequence of both: what
// was removed from the first and what was put in the second.
struct LineasCambiadas {
    std::vector<bool> quitadas;  // one per line of `antes`
    std::vector<bool> puestas;   // one per line of `despues`
};

// Compares two lists of lines, byte for byte, by Myers' algorithm in linear
// space, which finds a shortest edit script. When the texts differ in very
// many lines, a search that grows too long is cut at its furthest point: the
// script is still correct, only perhaps not the shortest, and the time stays
// in proportion to the lines times a fixed cost.
LineasCambiadas CompararLineas(const std::vector<std::string_view>& antes,
                               const std::vector<std::string_view>& despues);

}  // namespace sangrix::cli
