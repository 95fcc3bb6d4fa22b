#pragma once

#include <string>
#include <vector>

namespace sangrix::plataforma {

// True when the program's standard error is a terminal, where a progress
// line may be redrawn in place.
bool ErrorEstandarEsTerminal() noexcept;

// The program's arguments after its name: as given on POSIX systems; on
// Windows from the wide command line, in UTF-8, so that no name outside the
// ANSI code page is lost.
std::vector<std::string> ArgumentosDelPrograma(int argc, char** argv);

// Standard input, output and error pass bytes as they are (no CR added
// before LF, no Ctrl+Z taken as the end), and a console shows UTF-8 text.
void PrepararConsola();

}  // namespace sangrix::plataforma
