#include "LineaDeError.h"

#include "errors/CitarNombre.h"

namespace sangrix::cli {

Aviso AvisoDeFallo(const std::string& ruta, const std::string& descripcion) {
    std::string motivo = descripcion;
    for (const std::string& escrito : {CitarNombre(ruta), ruta}) {
        if (const std::size_t donde = motivo.find(" " + escrito); donde != std::string::npos) {
            motivo.erase(donde, escrito.size() + 1);
            break;
        }
    }
    if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z') {
        motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    }
    return {ruta, 0, motivo};
}

std::string LineaDeError(const std::string& ruta, const std::string& descripcion) {
    if (ruta.empty()) {
        return "sangrix-cli: " + descripcion;
    }
    if (descripcion.starts_with(CitarNombre(ruta) + ":")) {
        return descripcion;
    }
    return LineaDeAviso(AvisoDeFallo(ruta, descripcion));
}

}  // namespace sangrix::cli
