#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Clave.h"
#include "ConfigIndentacion.h"

namespace sangrix {

struct TextoIndentado {
    std::string texto;
    bool bajoCero = false;       // some line was written below level zero
    bool desbalanceado = false;  // the last line was not written at level zero
};

class Palabras;

// The most the formatted text of one file may hold, as a text of the
// original program could: past it the formatting fails instead of using up
// the machine's memory.
inline constexpr std::size_t kTamanoMaximoResultado = 0x7FFFFFFF;

// The indentation pass: gives every normalised line its level, driven by the
// line's key word, and joins the written lines with the text's break.
// `nombre` names the file in failures. Linea throws Fallo.
class Indentador {
  public:
    Indentador(std::string_view salto, const ConfigIndentacion& config, std::string_view nombre,
               std::size_t tamanoMaximo = kTamanoMaximoResultado);

    void Reservar(std::size_t bytes);
    void Linea(std::string_view linea);
    void Fin() {}
    TextoIndentado Resultado() &&;

  private:
    void AplicarReglas(std::string_view linea);
    Clave ClaveDeLaLinea(Clave primera, Palabras& palabras) const;
    void AplicarRegla(Clave clave, std::string_view linea);
    void Escribir(std::string_view linea);
    char* HacerLugar(std::size_t bytes);

    std::int32_t Ancho(Clave clave) const;
    std::int32_t Sumar(std::int32_t a, std::int32_t b) const;
    std::int32_t Restar(std::int32_t a, std::int32_t b) const;
    std::string LugarDeLaLinea() const;

    std::string_view salto_;
    const ConfigIndentacion& config_;
    std::string_view nombre_;
    std::size_t tamanoMaximo_;

    std::int32_t nivel_ = 0;           // level of the line being written
    std::int32_t nivelPendiente_ = 0;  // level the next line starts at
    bool atributoVisto_ = false;
    bool primerCase_ = false;
    bool prefijo_ = false;  // an empty line goes before this one
    std::size_t numeroLinea_ = 0;
    TextoIndentado resultado_;  // its text holds room beyond what is written
    std::size_t escrito_ = 0;
};

}  // namespace sangrix
