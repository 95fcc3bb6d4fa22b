#pragma once

#include <string>
#include <string_view>

namespace sangrix::diferencias {

// The differences from `antes` to `despues` in the unified format of
// "diff -u", both named `ruta`, with three lines of context; empty when the
// texts are equal. Lines end at LF and are compared and written byte for
// byte, so a CR before the LF stays in its line, as it is in the file, and
// the diff applies back to the exact bytes; a last line without LF is marked
// "\ No newline at end of file", as patch expects.
std::string DiferenciaUnificada(std::string_view antes, std::string_view despues,
                                std::string_view ruta);

}  // namespace sangrix::diferencias
