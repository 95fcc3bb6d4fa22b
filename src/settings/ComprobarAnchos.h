#pragma once

#include "engine/ConfigIndentacion.h"

namespace sangrix {

// The widths a run may use, whatever their source (the store, a settings
// file, the command line): more would only blow a file up, as a width of
// 100000 makes 160 MB of a 45 KB file.
inline constexpr int kAnchoMinimo = 0;
inline constexpr int kAnchoMaximo = 99;

// Throws Fallo naming the first width outside kAnchoMinimo to kAnchoMaximo,
// by its key and value.
void ComprobarAnchos(const ConfigIndentacion& config);

}  // namespace sangrix
