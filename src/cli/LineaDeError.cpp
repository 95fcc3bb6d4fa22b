#include "LineaDeError.h"

namespace sangrix::cli {

std::string LineaDeError(const std::string& ruta, const std::string& descripcion) {
    if (ruta.empty()) {
        return "sangrix-cli: " + descripcion;
    }
    std::string motivo = descripcion;
    if (const std::size_t donde = motivo.find(" " + ruta); donde != std::string::npos) {
        motivo.erase(donde, ruta.size() + 1);
    }
    if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z') {
        motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    }
    return ruta + ": " + motivo;
}

}  // namespace sangrix::cli
