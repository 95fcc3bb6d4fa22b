#pragma once

#include <string>
#include <vector>

#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

// The widths the texts use: for each kind of block, the distance between its
// header and the first line of its body that occurs most often (between an
// #If and its first line for the width of #If blocks, left out when it is
// the If width). A kind the texts never open keeps its width in `base`.
ConfigIndentacion EstimarAnchos(const std::vector<std::string>& textos, ConfigIndentacion base);

}  // namespace sangrix::cli
