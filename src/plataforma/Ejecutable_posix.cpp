#include "Ejecutable.h"

#include <unistd.h>

namespace sangrix::plataforma {

// The link the kernel keeps to the executable, read into a buffer that
// grows until the whole target fits.
std::string RutaDelEjecutable() {
    std::string ruta(256, '\0');
    for (;;) {
        const ssize_t largo = ::readlink("/proc/self/exe", ruta.data(), ruta.size());
        if (largo < 0) {
            return {};
        }
        if (static_cast<std::size_t>(largo) < ruta.size()) {
            ruta.resize(static_cast<std::size_t>(largo));
            return ruta;
        }
        ruta.resize(ruta.size() * 2);
    }
}

}  // namespace sangrix::plataforma
