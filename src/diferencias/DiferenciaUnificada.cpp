#include "DiferenciaUnificada.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "CompararLineas.h"

namespace sangrix::diferencias {

namespace {

constexpr std::size_t kContexto = 3;

// The lines of a text, each with its LF: a last line without one then
// differs from the same line with one, as it should. Kept as where each
// begins, in 32 bits: an eighth of what a view of each would take.
class LineasDeTexto {
  public:
    explicit LineasDeTexto(std::string_view texto) : texto_(texto) {
        if (texto.size() >= std::numeric_limits<std::uint32_t>::max()) {
            throw std::bad_alloc();  // far beyond any module the editor loads
        }
        inicios_.reserve(static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) +
                         2);
        for (std::size_t inicio = 0; inicio < texto.size();) {
            inicios_.push_back(static_cast<std::uint32_t>(inicio));
            const std::size_t fin = texto.find('\n', inicio);
            inicio = fin == std::string_view::npos ? texto.size() : fin + 1;
        }
        inicios_.push_back(static_cast<std::uint32_t>(texto.size()));
    }

    std::size_t size() const { return inicios_.size() - 1; }
    std::string_view operator[](std::size_t i) const {
        return texto_.substr(inicios_[i], inicios_[i + 1] - inicios_[i]);
    }

  private:
    std::string_view texto_;
    std::vector<std::uint32_t> inicios_;
};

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
    void Trozo(const std::vector<Bloque>& bloques, std::size_t primero, std::size_t ultimo) {
        const Bloque& a = bloques[primero];
        const Bloque& z = bloques[ultimo];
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
              const std::vector<Bloque>& bloques, std::string_view ruta) {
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
    std::vector<Bloque> bloques;
    {
        std::vector<std::uint32_t> a;
        std::vector<std::uint32_t> b;
        {
            Numeracion numeracion(lineasAntes, lineasDespues);
            a = numeracion.Numerar(lineasAntes);
            b = numeracion.Numerar(lineasDespues);
        }
        bloques = Bloques(CompararLineas(std::move(a), std::move(b)));
    }

    Medida medida;
    Escribir(medida, lineasAntes, lineasDespues, bloques, ruta);
    salida.reserve(medida.bytes);
    Escribir(salida, lineasAntes, lineasDespues, bloques, ruta);
    return salida;
}

}  // namespace sangrix::diferencias
