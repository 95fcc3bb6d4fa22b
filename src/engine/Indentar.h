#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Clave.h"
#include "ConfigIndentacion.h"
#include "Veredicto.h"

namespace sangrix {

struct TextoIndentado {
    std::string texto;
    Veredicto veredicto;
};

class Palabras;

// The most the formatted text of one file may hold, as a text of the
// original program could: past it the formatting stops instead of using up
// the machine's memory.
inline constexpr std::size_t kTamanoMaximoResultado = 0x7FFFFFFF;

// The indentation pass: gives every normalised line its level, driven by the
// line's key word, and joins the written lines with the text's break. Linea
// throws Detencion when the pass cannot go on.
class Indentador {
  public:
    Indentador(std::string_view salto, const ConfigIndentacion& config,
               std::size_t tamanoMaximo = kTamanoMaximoResultado);

    void Reservar(std::size_t bytes);
    // `numero` is the input line the normalised line begins on.
    void Linea(std::string_view linea, std::size_t numero);
    void Fin() {}
    TextoIndentado Resultado() &&;

  private:
    // A block opened and not yet closed, for the verdict's message only: the
    // levels alone decide whether the file balances.
    struct Abierto {
        Clave clave;
        std::size_t linea;
    };

    void AplicarReglas(std::string_view linea);
    Clave ClaveDeLaLinea(Clave primera, Palabras& palabras) const;
    void AplicarRegla(Clave clave, std::string_view linea);
    void Abrir(Clave clave);
    void Cerrar(Clave clave);
    void AnotarBajoCero(std::string palabra, Clave necesaria);
    void Escribir(std::string_view linea);
    char* HacerLugar(std::size_t bytes);

    std::int32_t Ancho(Clave clave) const;
    std::int32_t Sumar(std::int32_t a, std::int32_t b) const;
    std::int32_t Restar(std::int32_t a, std::int32_t b) const;
    [[noreturn]] void Detener(Motivo motivo, std::string palabra = {}) const;

    std::string_view salto_;
    const ConfigIndentacion& config_;
    std::size_t tamanoMaximo_;

    std::int32_t nivel_ = 0;           // level of the line being written
    std::int32_t nivelPendiente_ = 0;  // level the next line starts at
    bool atributoVisto_ = false;
    bool primerCase_ = false;
    bool prefijo_ = false;  // an empty line goes before this one
    std::size_t lineasEscritas_ = 0;
    std::size_t lineaEntrada_ = 0;  // input line of the line being written
    std::vector<Abierto> abiertos_;
    std::optional<Abierto> sinCerrar_;  // innermost block a closer went past
    Veredicto bajoCero_;                // the first line written below zero
    std::string texto_;                 // holds room beyond what is written
    std::size_t escrito_ = 0;
};

}  // namespace sangrix
