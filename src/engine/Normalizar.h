#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Lineas.h"
#include "Texto.h"

// The normalisation that comes before the indentation, as one streaming pass
// over the text, in this order:
//   1. trim the spaces at both ends of every line;
//   2. join continued lines: every space, underscore and line break, left to
//      right, becomes one space; then trim the lines again;
//   3. thin runs of line breaks: every group of three breaks becomes one,
//      again and again until none is left;
//   4. split into the final lines (the empty text has none).
// Each stage hands its lines to the next one; the stages are templates so
// that the whole chain compiles into a single loop.
namespace sangrix {

// A stage: takes lines one at a time, each with the 1-based number of the
// input line it begins on, then the end.
template <typename T>
concept ReceptorLineas = requires(T& t, std::string_view linea, std::size_t numero) {
    t.Linea(linea, numero);
    t.Fin();
};

// Step 2: a trimmed line that ends in a space and an underscore and is not
// the last line loses the underscore and its break, so it runs on into the
// next line. A line "_" alone is no continuation: its space would have to be
// the break before it.
template <ReceptorLineas Siguiente>
class UnirContinuadas {
  public:
    explicit UnirContinuadas(Siguiente& siguiente) : siguiente_(siguiente) {}

    void Linea(std::string_view linea, std::size_t numero) {
        const bool continua =
            linea.size() >= 2 && linea[linea.size() - 2] == ' ' && linea.back() == '_';
        if (!continua && unida_.empty()) {
            siguiente_.Linea(linea, numero);  // already trimmed
            return;
        }
        if (unida_.empty()) {
            numero_ = numero;
        }
        if (continua) {
            unida_ += linea.substr(0, linea.size() - 1);
            return;
        }
        unida_ += linea;
        Entregar();
    }

    void Fin() {
        if (!unida_.empty()) {
            unida_ += '_';  // the last line has no break to join with
            Entregar();
        }
        siguiente_.Fin();
    }

  private:
    void Entregar() {
        siguiente_.Linea(texto::Recortar(unida_), numero_);
        unida_.clear();
    }

    Siguiente& siguiente_;
    std::string unida_;
    std::size_t numero_ = 0;  // where the joined line began
};

// Step 3. Replacing every group of three consecutive breaks by one until no
// group is left takes two breaks away at a time, so a run of c breaks ends as
// one break when c is odd and as two when c is even. Counted in empty lines:
// a run of k empty lines holds k + 1 breaks between two lines, one break
// fewer at the start or at the end of the text.
template <ReceptorLineas Siguiente>
class ColapsarVacias {
  public:
    explicit ColapsarVacias(Siguiente& siguiente) : siguiente_(siguiente) {}

    void Linea(std::string_view linea, std::size_t numero) {
        if (linea.empty()) {
            if (vacias_ == 0) {
                primeraVacia_ = numero;
            }
            ++vacias_;
            return;
        }
        if (vacias_ > 0 || !hayTexto_) {
            EntregarVacias(false);
        }
        siguiente_.Linea(linea, numero);
        hayTexto_ = true;
    }

    void Fin() {
        EntregarVacias(true);
        siguiente_.Fin();
    }

  private:
    void EntregarVacias(bool alFinal) {
        const std::int64_t alInicio = hayTexto_ ? 0 : 1;
        const std::int64_t enElFin = alFinal ? 1 : 0;
        const std::int64_t saltos = vacias_ + 1 - alInicio - enElFin;
        vacias_ = 0;
        if (saltos <= 0) {
            return;  // no run, or a text that is empty and so has no lines
        }
        const std::int64_t quedan = (saltos % 2 == 1 ? 1 : 2) - 1 + alInicio + enElFin;
        for (std::int64_t i = 0; i < quedan; ++i) {
            siguiente_.Linea({}, primeraVacia_ + static_cast<std::size_t>(i));
        }
    }

    Siguiente& siguiente_;
    std::int64_t vacias_ = 0;
    std::size_t primeraVacia_ = 0;
    bool hayTexto_ = false;
};

// Sends the normalised lines of `texto`, whose line break is `salto`, to
// `receptor`, followed by its end.
template <ReceptorLineas Receptor>
void Normalizar(std::string_view texto, std::string_view salto, Receptor& receptor) {
    ColapsarVacias<Receptor> colapsar(receptor);
    UnirContinuadas<ColapsarVacias<Receptor>> unir(colapsar);
    std::size_t numero = 0;
    ParaCadaLinea(texto, salto,
                  [&](std::string_view linea) { unir.Linea(texto::Recortar(linea), ++numero); });
    unir.Fin();
}

}  // namespace sangrix
