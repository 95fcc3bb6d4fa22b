#pragma once

namespace sangrix::plataforma {

// True when the program's standard error is a terminal, where a progress
// line may be redrawn in place.
bool ErrorEstandarEsTerminal() noexcept;

}  // namespace sangrix::plataforma
