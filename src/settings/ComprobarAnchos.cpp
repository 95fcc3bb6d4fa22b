#include "ComprobarAnchos.h"

#include <string>

#include "EntradasConfig.h"
#include "errors/Fallo.h"

namespace sangrix {

void ComprobarAnchos(const ConfigIndentacion& config) {
    for (const config::EntradaAncho& ancho : config::kAnchos) {
        const std::int32_t valor = config.*ancho.campo;
        if (valor < kAnchoMinimo || valor > kAnchoMaximo) {
            throw Fallo(numero_fallo::kTiposNoCoinciden,
                        "El ancho de \"" + std::string(ancho.clave) + "\" debe ser de " +
                            std::to_string(kAnchoMinimo) + " a " + std::to_string(kAnchoMaximo) +
                            ": " + std::to_string(valor));
        }
    }
}

}  // namespace sangrix
