#include "CompararTextos.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include "CompararLineas.h"

namespace sangrix {

namespace {

// Every line becomes a number, equal lines the same number, so that
// comparing two lines costs one comparison. The numbers are found through
// a table of open addressing, kept at most half full, that holds for each
// number where its first line is: a few bytes a line, where a map would
// take dozens.
class Numeracion {
  public:
    Numeracion(const LineasDeTexto& antes, const LineasDeTexto& despues)
        : antes_(antes), despues_(despues), tabla_(1024, kVacia) {}

    std::vector<std::uint32_t> Numerar(const LineasDeTexto& lineas) {
        const std::uint32_t desde =
            &lineas == &antes_ ? 0 : static_cast<std::uint32_t>(antes_.size());
        std::vector<std::uint32_t> numeros;
        numeros.reserve(lineas.size());
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const std::string_view linea = lineas[i];
            std::size_t ranura = Buscar(linea);
            if (tabla_[ranura] == kVacia) {
                primeras_.push_back(desde + static_cast<std::uint32_t>(i));
                tabla_[ranura] = static_cast<std::uint32_t>(primeras_.size() - 1);
                if (2 * primeras_.size() > tabla_.size()) {
                    Crecer();
                    ranura = Buscar(linea);
                }
            }
            numeros.push_back(tabla_[ranura]);
        }
        return numeros;
    }

  private:
    static constexpr std::uint32_t kVacia = std::numeric_limits<std::uint32_t>::max();

    std::string_view Primera(std::uint32_t numero) const {
        const std::uint32_t linea = primeras_[numero];
        return linea < antes_.size() ? antes_[linea] : despues_[linea - antes_.size()];
    }

    // The slot of `linea`, or the empty one where it would go.
    std::size_t Buscar(std::string_view linea) const {
        const std::size_t mascara = tabla_.size() - 1;
        std::size_t ranura = dispersar_(linea) & mascara;
        while (tabla_[ranura] != kVacia && Primera(tabla_[ranura]) != linea) {
            ranura = (ranura + 1) & mascara;
        }
        return ranura;
    }

    void Crecer() {
        tabla_.assign(tabla_.size() * 2, kVacia);
        for (std::uint32_t numero = 0; numero < primeras_.size(); ++numero) {
            tabla_[Buscar(Primera(numero))] = numero;
        }
    }

    const LineasDeTexto& antes_;
    const LineasDeTexto& despues_;
    std::vector<std::uint32_t> tabla_;     // a number, or kVacia
    std::vector<std::uint32_t> primeras_;  // each number's first line, `despues` after `antes`
    std::hash<std::string_view> dispersar_;
};

std::vector<BloqueCambiado> Bloques(const LineasCambiadas& cambios) {
    const std::size_t n = cambios.quitadas.size();
    const std::size_t m = cambios.puestas.size();
    std::vector<BloqueCambiado> bloques;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && !cambios.quitadas[i] && !cambios.puestas[j]) {
            ++i;
            ++j;
            continue;
        }
        BloqueCambiado bloque{i, i, j, j};
        // Lines left over on one side only are changed whatever their mark.
        while (i < n && (cambios.quitadas[i] || j == m)) {
            ++i;
        }
        while (j < m && (cambios.puestas[j] || i == n)) {
            ++j;
        }
        bloque.finAntes = i;
        bloque.finDespues = j;
        bloques.push_back(bloque);
    }
    return bloques;
}

}  // namespace

LineasDeTexto::LineasDeTexto(std::string_view texto) : texto_(texto) {
    if (texto.size() >= std::numeric_limits<std::uint32_t>::max()) {
        throw std::bad_alloc();
    }
    inicios_.reserve(static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 2);
    for (std::size_t inicio = 0; inicio < texto.size();) {
        inicios_.push_back(static_cast<std::uint32_t>(inicio));
        const std::size_t fin = texto.find('\n', inicio);
        inicio = fin == std::string_view::npos ? texto.size() : fin + 1;
    }
    inicios_.push_back(static_cast<std::uint32_t>(texto.size()));
}

std::vector<BloqueCambiado> CompararTextos(const LineasDeTexto& antes,
                                           const LineasDeTexto& despues) {
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    {
        Numeracion numeracion(antes, despues);
        a = numeracion.Numerar(antes);
        b = numeracion.Numerar(despues);
    }
    return Bloques(CompararLineas(std::move(a), std::move(b)));
}

}  // namespace sangrix
