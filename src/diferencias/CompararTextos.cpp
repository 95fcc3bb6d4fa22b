#include "CompararTextos.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include "CompararLineas.h"

namespace sangrix::diferencias {

namespace {

// Every line becomes a number, equal lines the same number, so that
// comparing two lines costs one comparison. The numbers are found through
// a table of open addressing, kept at most half full, that holds for each
// number where its first line is: a few bytes a line, where a map would
// take dozens.
class Numeracion {
  public:
    Numeracion(const LineasDeTexto& antes, const LineasDeTexto& despues, Comparacion comparacion)
        : antes_(antes), despues_(despues), comparacion_(comparacion), tabla_(1024, kVacia) {}

    std::vector<std::uint32_t> Numerar(const LineasDeTexto& lineas) {
        const std::uint32_t desde =
            &lineas == &antes_ ? 0 : static_cast<std::uint32_t>(antes_.size());
        std::vector<std::uint32_t> numeros;
        numeros.reserve(lineas.size());
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const std::string_view linea = Clave(lineas[i]);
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
        return Clave(linea < antes_.size() ? antes_[linea] : despues_[linea - antes_.size()]);
    }

    // What a line is compared by.
    std::string_view Clave(std::string_view linea) const {
        if (comparacion_ == Comparacion::Exacta) {
            return linea;
        }
        const std::size_t inicio = std::min(linea.find_first_not_of(' '), linea.size());
        const std::size_t fin = linea.find_last_not_of(" \r\n");
        return fin == std::string_view::npos || fin < inicio
                   ? std::string_view()
                   : linea.substr(inicio, fin + 1 - inicio);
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
    Comparacion comparacion_;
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

// Of the pairs (i, j), in order of i, the longest run in which j grows as
// well, by patience sorting.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Crecientes(
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pares) {
    std::vector<std::size_t> colas;  // the pair ending the best run of each length
    std::vector<std::size_t> anterior(pares.size());
    for (std::size_t k = 0; k < pares.size(); ++k) {
        const auto lugar = std::lower_bound(
            colas.begin(), colas.end(), pares[k].second,
            [&](std::size_t cola, std::uint32_t j) { return pares[cola].second < j; });
        anterior[k] = lugar == colas.begin() ? pares.size() : *(lugar - 1);
        if (lugar == colas.end()) {
            colas.push_back(k);
        } else {
            *lugar = k;
        }
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> run;
    for (std::size_t k = colas.empty() ? pares.size() : colas.back(); k < pares.size();
         k = anterior[k]) {
        run.push_back(pares[k]);
    }
    std::reverse(run.begin(), run.end());
    return run;
}

// Lines found once in each text, and in the same order in both, pair up
// without a search, as in patience diff: the search runs only in the
// stretches between them, which keeps it short where most lines are
// repeated ones ("End If", empty lines) and every stretch changes little.
std::vector<BloqueCambiado> CompararAnclado(const std::vector<std::uint32_t>& a,
                                            const std::vector<std::uint32_t>& b,
                                            std::size_t numeros) {
    constexpr std::uint32_t kNinguna = std::numeric_limits<std::uint32_t>::max();
    constexpr std::uint32_t kVarias = kNinguna - 1;
    const auto donde = [&](const std::vector<std::uint32_t>& lineas) {
        std::vector<std::uint32_t> en(numeros, kNinguna);
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            std::uint32_t& lugar = en[lineas[i]];
            lugar = lugar == kNinguna ? static_cast<std::uint32_t>(i) : kVarias;
        }
        return en;
    };
    const std::vector<std::uint32_t> enA = donde(a);
    const std::vector<std::uint32_t> enB = donde(b);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> unicas;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (enA[a[i]] == i && enB[a[i]] < kVarias) {
            unicas.emplace_back(static_cast<std::uint32_t>(i), enB[a[i]]);
        }
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> anclas = Crecientes(unicas);
    anclas.emplace_back(static_cast<std::uint32_t>(a.size()), static_cast<std::uint32_t>(b.size()));

    std::vector<BloqueCambiado> bloques;
    std::size_t desdeA = 0;
    std::size_t desdeB = 0;
    for (const auto& [i, j] : anclas) {
        const auto tramoA = a.begin() + static_cast<std::ptrdiff_t>(desdeA);
        const auto finA = a.begin() + static_cast<std::ptrdiff_t>(i);
        const auto tramoB = b.begin() + static_cast<std::ptrdiff_t>(desdeB);
        const auto finB = b.begin() + static_cast<std::ptrdiff_t>(j);
        if (desdeA == i || desdeB == j) {
            if (desdeA != i || desdeB != j) {
                bloques.push_back({desdeA, i, desdeB, j});
            }
        } else if (!std::equal(tramoA, finA, tramoB, finB)) {
            // A stretch the same on both sides, as most are between a text
            // and the same formatted, changes nothing: the comparison's
            // tables would cost as much as the whole text for each.
            for (const BloqueCambiado& bloque :
                 Bloques(CompararLineas({tramoA, finA}, {tramoB, finB}))) {
                bloques.push_back({desdeA + bloque.antes, desdeA + bloque.finAntes,
                                   desdeB + bloque.despues, desdeB + bloque.finDespues});
            }
        }
        desdeA = i + 1;
        desdeB = j + 1;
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

std::vector<BloqueCambiado> CompararTextos(const LineasDeTexto& antes, const LineasDeTexto& despues,
                                           Comparacion comparacion) {
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    {
        Numeracion numeracion(antes, despues, comparacion);
        a = numeracion.Numerar(antes);
        b = numeracion.Numerar(despues);
    }
    if (comparacion == Comparacion::SinBordes) {
        return CompararAnclado(a, b, antes.size() + despues.size());
    }
    return Bloques(CompararLineas(std::move(a), std::move(b)));
}

}  // namespace sangrix::diferencias
