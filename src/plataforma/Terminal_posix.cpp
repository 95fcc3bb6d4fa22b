#include "Terminal.h"

#include <unistd.h>

namespace sangrix::plataforma {

bool ErrorEstandarEsTerminal() noexcept {
    return ::isatty(STDERR_FILENO) == 1;
}

std::vector<std::string> ArgumentosDelPrograma(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

void PrepararConsola() {}

bool ConectarSalidaDeTexto() {
    return true;
}

}  // namespace sangrix::plataforma
