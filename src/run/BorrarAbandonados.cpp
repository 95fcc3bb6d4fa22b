#include "BorrarAbandonados.h"

#include <set>

#include "plataforma/Abandonados.h"

namespace sangrix {

namespace {

#ifdef _WIN32
constexpr const char* kSeparadores = "\\/";
#else
constexpr const char* kSeparadores = "/";
#endif

// The folder of `ruta` as written: "." for a name alone, "/" for one right
// under the root.
std::string CarpetaDe(const std::string& ruta) {
    const std::size_t barra = ruta.find_last_of(kSeparadores);
    if (barra == std::string::npos) {
        return ".";
    }
    return barra == 0 ? ruta.substr(0, 1) : ruta.substr(0, barra);
}

}  // namespace

void BorrarAbandonados(const std::vector<std::string>& rutas) {
    std::set<std::string> carpetas;
    for (const std::string& ruta : rutas) {
        if (const std::string carpeta = CarpetaDe(ruta); carpetas.insert(carpeta).second) {
            plataforma::BorrarTemporalesAbandonados(carpeta);
        }
    }
}

}  // namespace sangrix
