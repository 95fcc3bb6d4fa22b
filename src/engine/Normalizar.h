#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Clave.h"
#include "Lineas.h"
#include "LineasDelTexto.h"
#include "Texto.h"

// The normalisation that comes before the indentation, as one streaming pass
// over the text, in this order:
//   1. trim the spaces at both ends of every line;
//   2. join continued lines: every space, underscore and line break, left to
//      right, becomes one space, and a continuation that ends the text takes
//      nothing; then trim the lines again;
//   3. after the header, a run of empty lines becomes one; empty lines that
//      end the text go;
//   4. split into the final lines (the empty text has none).
// Each stage hands its lines to the next one; the stages are templates so
// that the whole chain compiles into a single loop.
namespace sangrix {

// Where a normalised line came from: the input line it begins on and, for a
// continued statement, the physical lines it was joined from, so that the
// indentation can write them apart again when the joined line is too long.
struct Pieza {
    std::size_t inicio;   // where its text starts in `unida`
    std::size_t largo;    // its text, without the underscore it lost
    std::size_t sangria;  // the spaces it had in front in the input
};

struct Origen {
    std::size_t numero = 0;         // 1-based input line
    std::span<const Pieza> piezas;  // two or more for a joined line, else none
    std::string_view unida;         // the joined text the pieces point into
    // A line between "' sangrix: off" and "' sangrix: on": written as the
    // input has it (`cruda`, its physical lines with their breaks), though
    // its statements still count for the blocks.
    bool intacta = false;
    std::string_view cruda;
    std::size_t sangria = 0;  // the spaces it had in front in the input (its first line's)
    // What the reading found of a line as it was read, not joined: the
    // length of its first word (kSinSaber when not known), and that it holds
    // no ":".
    std::size_t primeraPalabra = kSinSaber;
    bool sinDosPuntos = false;

    static constexpr std::size_t kSinSaber = static_cast<std::size_t>(-1);
};

// The comment lines that stop and restart the formatting, matched in any
// case once trimmed.
inline constexpr std::string_view kMarcaApagar = "' sangrix: off";
inline constexpr std::string_view kMarcaEncender = "' sangrix: on";

// A stage: takes lines one at a time, each with its origin, then the end.
template <typename T>
concept ReceptorLineas = requires(T& t, std::string_view linea, const Origen& origen) {
    t.Linea(linea, origen);
    t.Fin();
};

// Step 2: a trimmed line that ends in a space and an underscore loses the
// underscore and its break, so it runs on into the next line. Inside a
// continued statement a line "_" alone runs on as well: the space before it
// is the one its predecessor kept. The last line of the text runs on into
// nothing, as it would into the empty line after a final break: the file is
// written with one, and the next formatting must see the same statement.
template <ReceptorLineas Siguiente>
class UnirContinuadas {
  public:
    UnirContinuadas(Siguiente& siguiente, std::string_view salto)
        : siguiente_(siguiente), salto_(salto), soloLf_(salto.size() == 1) {}

    // `linea` trimmed, `sangria` the spaces it had in front; `cruda` the
    // line untrimmed, to be written as it is when `intacta`; `palabra` and
    // `sinDosPuntos` what the reading found of it (Origen).
    void Linea(std::string_view linea, std::size_t numero, std::size_t sangria,
               std::string_view cruda = {}, bool intacta = false,
               std::size_t palabra = Origen::kSinSaber, bool sinDosPuntos = false) {
        const bool continua =
            (linea.size() >= 2 && linea[linea.size() - 2] == ' ' && linea.back() == '_') ||
            (enCadena_ && (linea == "_" || (linea.empty() && TerminaEnContinuacion())));
        if (!continua && !enCadena_) {
            // already trimmed
            siguiente_.Linea(
                linea, Origen{numero, {}, {}, intacta, cruda, sangria, palabra, sinDosPuntos});
            return;
        }
        if (!enCadena_) {
            enCadena_ = true;
            numero_ = numero;
            intacta_ = intacta;
            crudas_.clear();
        } else if (intacta_) {
            crudas_ += salto_;
        }
        if (intacta_) {
            crudas_ += cruda;
        }
        if (continua && linea.empty()) {
            QuitarContinuacionFinal();
            piezas_.push_back({unida_.size(), 0, sangria});
            return;
        }
        const std::size_t parte = continua ? linea.size() - 1 : linea.size();
        piezas_.push_back({unida_.size(), parte, sangria});
        unida_ += linea.substr(0, parte);
        if (!continua) {
            Entregar();
        }
    }

    void Fin() {
        if (enCadena_) {
            while (TerminaEnContinuacion()) {
                QuitarContinuacionFinal();
            }
            Entregar();
        }
        siguiente_.Fin();
    }

  private:
    // What is joined so far ends in " _" once trimmed ("x _ _" ran on into an
    // empty line): it runs on still, as the next formatting would find it.
    bool TerminaEnContinuacion() const {
        const std::string_view unida = texto::Recortar(unida_);
        return unida.size() >= 2 && unida[unida.size() - 2] == ' ' && unida.back() == '_';
    }

    // Drops the underscore of that " _", and the spaces after it; the space
    // before it stays as the separator.
    void QuitarContinuacionFinal() {
        while (!unida_.empty() && unida_.back() == ' ') {
            unida_.pop_back();
        }
        unida_.pop_back();
        for (Pieza& pieza : piezas_) {
            pieza.inicio = std::min(pieza.inicio, unida_.size());
            pieza.largo = std::min(pieza.largo, unida_.size() - pieza.inicio);
        }
    }

    void Entregar() {
        const std::span<const Pieza> piezas =
            piezas_.size() > 1 ? std::span<const Pieza>(piezas_) : std::span<const Pieza>();
        siguiente_.Linea(
            texto::RecortarLinea(unida_, soloLf_),
            Origen{numero_, piezas, unida_, intacta_, crudas_, piezas_.front().sangria});
        unida_.clear();
        piezas_.clear();
        enCadena_ = false;
    }

    Siguiente& siguiente_;
    std::string_view salto_;
    bool soloLf_;
    std::string unida_;
    std::vector<Pieza> piezas_;
    std::size_t numero_ = 0;  // where the joined line began
    bool enCadena_ = false;
    bool intacta_ = false;  // the joined line is kept as the input has it
    std::string crudas_;    // its physical lines then, with their breaks
};

// Step 3. The header keeps its empty lines: the editor wrote them. After
// it a run of empty lines becomes one, so that one empty line is what
// separates two lines wherever the text had any, and formatting again
// changes nothing. Empty lines that end the text go. Empty lines between the
// marks are kept as they are, unless they end the text.
template <ReceptorLineas Siguiente>
class ColapsarVacias {
  public:
    explicit ColapsarVacias(Siguiente& siguiente) : siguiente_(siguiente) {}

    void Linea(std::string_view linea, const Origen& origen) {
        if (linea.empty()) {
            if (vacias_ == 0) {
                primeraVacia_ = origen.numero;
            }
            ++vacias_;
            if (origen.intacta) {
                intactas_.push_back(origen.cruda);
            }
            return;
        }
        if (vacias_ != 0) [[unlikely]] {
            EntregarVacias();
        }
        if (enCabecera_) [[unlikely]] {
            enCabecera_ = !EsLineaDeAtributo(linea);
        }
        siguiente_.Linea(linea, origen);
    }

    void Fin() { siguiente_.Fin(); }

  private:
    [[gnu::noinline]] void EntregarVacias() {
        if (!intactas_.empty()) {
            for (std::size_t i = 0; i < intactas_.size(); ++i) {
                siguiente_.Linea({}, Origen{primeraVacia_ + i, {}, {}, true, intactas_[i]});
            }
        } else {
            const std::size_t quedan = enCabecera_ ? vacias_ : std::min<std::size_t>(vacias_, 1);
            for (std::size_t i = 0; i < quedan; ++i) {
                siguiente_.Linea({}, Origen{primeraVacia_ + i, {}, {}, false, {}});
            }
        }
        intactas_.clear();
        vacias_ = 0;
    }

    Siguiente& siguiente_;
    std::vector<std::string_view> intactas_;  // the empty lines kept, as they are
    std::size_t vacias_ = 0;
    std::size_t primeraVacia_ = 0;
    bool enCabecera_ = true;  // no Attribute line yet
};

// Sends the normalised lines of `texto`, whose line break is `salto`, to
// `receptor`, followed by its end. With `mantenerCabecera` the lines before
// the first Attribute line go as they are, neither trimmed nor joined. A
// text read with LF alone that turns out to hold a CR LF uses CR LF: then
// the lines stop there, without the end, and the result is false.
template <ReceptorLineas Receptor>
bool Normalizar(std::string_view texto, std::string_view salto, Receptor& receptor,
                bool mantenerCabecera = false) {
    ColapsarVacias<Receptor> colapsar(receptor);
    UnirContinuadas<ColapsarVacias<Receptor>> unir(colapsar, salto);
    std::size_t numero = 0;
    bool apagado = false;  // between the two marks
    bool enCabecera = mantenerCabecera;
    LineasDelTexto lineas(texto, salto.size() == 1);
    LineaLeida leida;
    while (lineas.Siguiente(leida)) {
        const std::string_view linea = leida.linea;
        const std::string_view recortada = leida.Recortada();
        const std::size_t sangria = recortada.empty() ? 0 : leida.inicio;
        ++numero;
        if (enCabecera) [[unlikely]] {
            enCabecera = !EsLineaDeAtributo(recortada);
            if (enCabecera) {
                colapsar.Linea(recortada, Origen{numero, {}, {}, true, linea, sangria});
                continue;
            }
        }
        // The marks themselves are formatted; what lies between them is not.
        const bool apaga = !apagado && texto::EsPalabra(recortada, kMarcaApagar);
        if (apagado && texto::EsPalabra(recortada, kMarcaEncender)) {
            apagado = false;
        }
        unir.Linea(recortada, numero, sangria, linea, apagado, leida.palabra - leida.inicio,
                   !leida.dosPuntos);
        apagado = apagado || apaga;
    }
    if (lineas.ConCrLf()) {
        return false;
    }
    unir.Fin();
    return true;
}
}  // namespace sangrix
