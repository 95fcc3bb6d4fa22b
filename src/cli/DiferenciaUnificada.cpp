#include "DiferenciaUnificada.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "CompararLineas.h"

namespace sangrix::cli {

namespace {

constexpr std::size_t kContexto = 3;

// The lines of `texto`, each with its LF: a last line without one then
// differs from the same line with one, as it should.
std::vector<std::string_view> Partir(std::string_view texto) {
    std::vector<std::string_view> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::size_t hasta = fin == std::string_view::npos ? texto.size() : fin + 1;
        lineas.push_back(texto.substr(inicio, hasta - inicio));
        inicio = hasta;
    }
    return lineas;
}

// A run of changed lines: [antes, finAntes) removed, [despues, finDespues) put.
struct Bloque {
    std::size_t antes, finAntes, despues, finDespues;
};

std::vector<Bloque> Bloques(const LineasCambiadas& cambios) {
    const std::size_t n = cambios.quitadas.size();
    const std::size_t m = cambios.puestas.size();
    std::vector<Bloque> bloques;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && !cambios.quitadas[i] && !cambios.puestas[j]) {
            ++i;
            ++j;
            continue;
        }
        Bloque bloque{i, i, j, j};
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

// "inicio,cuantas" as diff -u writes it: 1-based; one line is just its
// number; no line is the number of the line before.
std::string Rango(std::size_t inicio, std::size_t cuantas) {
    if (cuantas == 0) {
        return std::to_string(inicio) + ",0";
    }
    if (cuantas == 1) {
        return std::to_string(inicio + 1);
    }
    return std::to_string(inicio + 1) + "," + std::to_string(cuantas);
}

class Escritor {
  public:
    Escritor(const std::vector<std::string_view>& antes,
             const std::vector<std::string_view>& despues, std::string& salida)
        : antes_(antes), despues_(despues), salida_(salida) {}

    // One hunk: the blocks [primero, ultimo], with their context.
    void Trozo(const std::vector<Bloque>& bloques, std::size_t primero, std::size_t ultimo) {
        const Bloque& a = bloques[primero];
        const Bloque& z = bloques[ultimo];
        const std::size_t antesDelPrimero = std::min(a.antes, kContexto);
        const std::size_t despuesDelUltimo = std::min(antes_.size() - z.finAntes, kContexto);
        const std::size_t desdeA = a.antes - antesDelPrimero;
        const std::size_t hastaA = z.finAntes + despuesDelUltimo;
        const std::size_t desdeB = a.despues - antesDelPrimero;
        const std::size_t hastaB = z.finDespues + despuesDelUltimo;
        salida_ += "@@ -" + Rango(desdeA, hastaA - desdeA) + " +" + Rango(desdeB, hastaB - desdeB) +
                   " @@\n";

        std::size_t i = desdeA;
        for (std::size_t b = primero; b <= ultimo; ++b) {
            const Bloque& bloque = bloques[b];
            for (; i < bloque.antes; ++i) {
                Linea(' ', antes_, i);
            }
            for (std::size_t x = bloque.antes; x < bloque.finAntes; ++x) {
                Linea('-', antes_, x);
            }
            for (std::size_t y = bloque.despues; y < bloque.finDespues; ++y) {
                Linea('+', despues_, y);
            }
            i = bloque.finAntes;
        }
        for (; i < hastaA; ++i) {
            Linea(' ', antes_, i);
        }
    }

  private:
    void Linea(char marca, const std::vector<std::string_view>& lineas, std::size_t indice) {
        const std::string_view linea = lineas[indice];
        salida_ += marca;
        salida_ += linea;
        if (!linea.ends_with('\n')) {
            salida_ += "\n\\ No newline at end of file\n";
        }
    }

    const std::vector<std::string_view>& antes_;
    const std::vector<std::string_view>& despues_;
    std::string& salida_;
};

}  // namespace

std::string DiferenciaUnificada(std::string_view antes, std::string_view despues,
                                std::string_view ruta) {
    std::string salida;
    if (antes == despues) {
        return salida;
    }
    const std::vector<std::string_view> lineasAntes = Partir(antes);
    const std::vector<std::string_view> lineasDespues = Partir(despues);
    const std::vector<Bloque> bloques = Bloques(CompararLineas(lineasAntes, lineasDespues));

    salida += "--- ";
    salida += ruta;
    salida += "\n+++ ";
    salida += ruta;
    salida += '\n';
    Escritor escritor(lineasAntes, lineasDespues, salida);
    std::size_t primero = 0;
    for (std::size_t b = 1; b <= bloques.size(); ++b) {
        // Blocks whose contexts would touch share one hunk.
        if (b == bloques.size() || bloques[b].antes - bloques[b - 1].finAntes > 2 * kContexto) {
            escritor.Trozo(bloques, primero, b - 1);
            primero = b;
        }
    }
    return salida;
}

}  // namespace sangrix::cli
