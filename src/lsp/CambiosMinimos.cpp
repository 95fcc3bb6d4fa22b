#include "CambiosMinimos.h"

#include <algorithm>

#include "diferencias/CompararTextos.h"

namespace sangrix::lsp {

namespace {

using diferencias::BloqueCambiado;
using diferencias::Comparacion;
using diferencias::CompararTextos;
using diferencias::LineasDeTexto;

// The change of `viejo`, which begins at `desde` in the old text, into
// `nuevo`, without what both begin and end with; none when they are equal.
void Recortar(std::size_t desde, std::string_view viejo, std::string_view nuevo,
              std::vector<Cambio>& cambios) {
    const std::size_t minimo = std::min(viejo.size(), nuevo.size());
    std::size_t delante = 0;
    while (delante < minimo && viejo[delante] == nuevo[delante]) {
        ++delante;
    }
    std::size_t detras = 0;
    while (detras < minimo - delante &&
           viejo[viejo.size() - 1 - detras] == nuevo[nuevo.size() - 1 - detras]) {
        ++detras;
    }
    if (delante == viejo.size() && delante == nuevo.size()) {
        return;
    }
    // A place between the CR and the LF of a break is no place in the text.
    if (delante > 0 && viejo[delante - 1] == '\r') {
        --delante;
    }
    const std::size_t finViejo = viejo.size() - detras;
    if (detras > 0 && viejo[finViejo] == '\n' && finViejo > delante &&
        viejo[finViejo - 1] == '\r') {
        --detras;
    }
    cambios.push_back({desde + delante, desde + viejo.size() - detras,
                       std::string(nuevo.substr(delante, nuevo.size() - detras - delante))});
}

std::string_view Trozo(std::string_view texto, const LineasDeTexto& lineas, std::size_t desde,
                       std::size_t hasta) {
    return texto.substr(lineas.Inicio(desde), lineas.Inicio(hasta) - lineas.Inicio(desde));
}

}  // namespace

std::vector<Cambio> CambiosMinimos(std::string_view antes, std::string_view despues) {
    std::vector<Cambio> cambios;
    if (antes == despues) {
        return cambios;
    }
    // Lines are paired by their text, whatever their indentation: what
    // formatting changes in most of them.
    const LineasDeTexto viejas(antes);
    const LineasDeTexto nuevas(despues);
    const auto parejas = [&](std::size_t vieja, std::size_t nueva, std::size_t cuantas) {
        for (std::size_t k = 0; k < cuantas; ++k) {
            Recortar(viejas.Inicio(vieja + k), viejas[vieja + k], nuevas[nueva + k], cambios);
        }
    };
    std::size_t vieja = 0;
    std::size_t nueva = 0;
    for (const BloqueCambiado& bloque : CompararTextos(viejas, nuevas, Comparacion::SinBordes)) {
        parejas(vieja, nueva, bloque.antes - vieja);
        const std::size_t quitadas = bloque.finAntes - bloque.antes;
        if (quitadas == bloque.finDespues - bloque.despues) {
            parejas(bloque.antes, bloque.despues, quitadas);
        } else {
            Recortar(viejas.Inicio(bloque.antes),
                     Trozo(antes, viejas, bloque.antes, bloque.finAntes),
                     Trozo(despues, nuevas, bloque.despues, bloque.finDespues), cambios);
        }
        vieja = bloque.finAntes;
        nueva = bloque.finDespues;
    }
    parejas(vieja, nueva, viejas.size() - vieja);
    return cambios;
}

}  // namespace sangrix::lsp
