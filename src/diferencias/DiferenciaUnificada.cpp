#include "DiferenciaUnificada.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "CompararTextos.h"

namespace sangrix::diferencias {

namespace {

constexpr std::size_t kContexto = 3;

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

// Counts what a diff would take, so that its text is made in one piece of
// the right size.
struct Medida {
    std::size_t bytes = 0;
    Medida& operator+=(char /*c*/) {
        ++bytes;
        return *this;
    }
    Medida& operator+=(std::string_view texto) {
        bytes += texto.size();
        return *this;
    }
};

// Writes the diff into `D`, a string or a Medida.
template <typename D>
class Escritor {
  public:
    Escritor(const LineasDeTexto& antes, const LineasDeTexto& despues, D& salida)
        : antes_(antes), despues_(despues), salida_(salida) {}

    void Cabecera(std::string_view ruta) {
        salida_ += "--- ";
        salida_ += ruta;
        salida_ += "\n+++ ";
        salida_ += ruta;
        salida_ += '\n';
    }

    // One hunk: the blocks [primero, ultimo], with their context.
    void Trozo(const std::vector<BloqueCambiado>& bloques, std::size_t primero,
               std::size_t ultimo) {
        const BloqueCambiado& a = bloques[primero];
        const BloqueCambiado& z = bloques[ultimo];
        const std::size_t antesDelPrimero = std::min(a.antes, kContexto);
        const std::size_t despuesDelUltimo = std::min(antes_.size() - z.finAntes, kContexto);
        const std::size_t desdeA = a.antes - antesDelPrimero;
        const std::size_t hastaA = z.finAntes + despuesDelUltimo;
        const std::size_t desdeB = a.despues - antesDelPrimero;
        const std::size_t hastaB = z.finDespues + despuesDelUltimo;
        salida_ += std::string_view("@@ -" + Rango(desdeA, hastaA - desdeA) + " +" +
                                    Rango(desdeB, hastaB - desdeB) + " @@\n");

        std::size_t i = desdeA;
        for (std::size_t b = primero; b <= ultimo; ++b) {
            const BloqueCambiado& bloque = bloques[b];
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
    void Linea(char marca, const LineasDeTexto& lineas, std::size_t indice) {
        const std::string_view linea = lineas[indice];
        salida_ += marca;
        salida_ += linea;
        if (!linea.ends_with('\n')) {
            salida_ += "\n\\ No newline at end of file\n";
        }
    }

    const LineasDeTexto& antes_;
    const LineasDeTexto& despues_;
    D& salida_;
};

template <typename D>
void Escribir(D& salida, const LineasDeTexto& antes, const LineasDeTexto& despues,
              const std::vector<BloqueCambiado>& bloques, std::string_view ruta) {
    Escritor<D> escritor(antes, despues, salida);
    escritor.Cabecera(ruta);
    std::size_t primero = 0;
    for (std::size_t b = 1; b <= bloques.size(); ++b) {
        // Blocks whose contexts would touch share one hunk.
        if (b == bloques.size() || bloques[b].antes - bloques[b - 1].finAntes > 2 * kContexto) {
            escritor.Trozo(bloques, primero, b - 1);
            primero = b;
        }
    }
}

}  // namespace

std::string DiferenciaUnificada(std::string_view antes, std::string_view despues,
                                std::string_view ruta) {
    std::string salida;
    if (antes == despues) {
        return salida;
    }
    const LineasDeTexto lineasAntes(antes);
    const LineasDeTexto lineasDespues(despues);
    const std::vector<BloqueCambiado> bloques = CompararTextos(lineasAntes, lineasDespues);

    Medida medida;
    Escribir(medida, lineasAntes, lineasDespues, bloques, ruta);
    salida.reserve(medida.bytes);
    Escribir(salida, lineasAntes, lineasDespues, bloques, ruta);
    return salida;
}

}  // namespace sangrix::diferencias
