#include "Terminal.h"

#include <io.h>

#include <cstdio>

namespace sangrix::plataforma {

bool ErrorEstandarEsTerminal() noexcept {
    return ::_isatty(::_fileno(stderr)) != 0;
}

}  // namespace sangrix::plataforma
