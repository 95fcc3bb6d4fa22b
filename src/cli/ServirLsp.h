#pragma once

#include <istream>
#include <ostream>

#include "Opciones.h"

namespace sangrix::cli {

// sangrix-cli --lsp: the language server on `entrada` and `salida`, each
// document formatted with the settings the command line finds for its path
// (--settings, --widths and --blank-line included), read again for every
// request. Gives the program's exit status.
int ServirLsp(const Opciones& opciones, std::istream& entrada, std::ostream& salida);

}  // namespace sangrix::cli
