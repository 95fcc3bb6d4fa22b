#include "GuardarValores.h"

#include <vector>

namespace sangrix {

void GuardarValores(AlmacenConfig& almacen, const ValoresConfig& valores) {
    std::vector<EntradaConfig> entradas;
    for (std::size_t caja = 0; caja < config::kNumeroAnchos; ++caja) {
        entradas.push_back(
            {QString::fromUtf8(config::kEntradas[caja].clave), valores.anchos[caja]});
    }
    entradas.push_back(
        {QString::fromUtf8(config::kClaveLineaVacia), QString::number(valores.lineaVacia)});
    almacen.Escribir(entradas);
}

}  // namespace sangrix
