#include "Terminal.h"

#include <unistd.h>

namespace sangrix::plataforma {

bool ErrorEstandarEsTerminal() noexcept {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace sangrix::plataforma
