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
// before LF, no Ctrl+Z taken as the end). ConsolaPreparada (Consola.h)
// makes a console show them as UTF-8.
void PrepararConsola();

// Readies standard output and error for a program that a system may start
// without a console (the window's, on Windows) to print its help, version or
// a usage error: as it was given them, else the console of the program that
// started it, such as a command prompt. False when there is neither, as when
// it is started from the desktop: then only a message box can say it.
bool ConectarSalidaDeTexto();

}  // namespace sangrix::plataforma
