#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Clave.h"
#include "ConfigIndentacion.h"
#include "Normalizar.h"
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

// What the Visual Basic editor loads: longer lines, or lines with more
// spaces in front, make it refuse the whole file.
inline constexpr std::size_t kLargoMaximoLinea = 1023;
inline constexpr std::int32_t kSangriaMaxima = 256;

// The indentation pass: gives every normalised line its level, driven by the
// key word of each of its statements, and joins the written lines with the
// text's break. Linea throws Detencion when the pass cannot go on.
class Indentador {
  public:
    Indentador(std::string_view salto, const ConfigIndentacion& config,
               std::size_t tamanoMaximo = kTamanoMaximoResultado);

    void Reservar(std::size_t bytes);
    void Linea(std::string_view linea, const Origen& origen);
    // For a line that is not a joined one: `numero` is its input line.
    void Linea(std::string_view linea, std::size_t numero) {
        Linea(linea, Origen{numero, linea.size(), {}, {}});
    }
    void Fin() {}
    TextoIndentado Resultado() &&;

    // The level of the line last given to Linea and the level the next line
    // starts at, for a pass that only measures the indentation.
    struct Niveles {
        std::int32_t linea;
        std::int32_t siguiente;
    };
    Niveles NivelesActuales() const { return {nivel_, nivelPendiente_}; }

  private:
    // A block opened and not yet closed, for the verdict's message only: the
    // levels alone decide whether the file balances.
    struct Abierto {
        Clave clave;
        std::size_t linea;
    };

    // The state one branch of an #If starts from and, once the first branch
    // has ended, the state it ended with: the level after #End If.
    struct Estado {
        std::int32_t nivel;
        bool primerCase;
        std::vector<Abierto> abiertos;
    };
    struct Rama {
        std::int32_t nivelDelIf;  // where #If, #Else and #End If are written
        Estado inicio;
        std::optional<Estado> finDeLaPrimera;
    };

    void AplicarReglas(std::string_view linea);
    [[gnu::noinline]] bool EsAtributo(std::string_view linea);
    [[gnu::noinline]] void AplicarSentencias(std::string_view linea);
    void AplicarSentencia(std::string_view sentencia, bool primera);
    void AplicarPalabraClave(std::string_view sentencia);
    const Palabra& PalabraClave(const Palabra& primera, Palabras& palabras) const;
    void AplicarRegla(const Palabra& clave, std::string_view sentencia);
    void Cerrar(const Palabra& end, const Palabra& cierra);
    void AbrirRama();
    void SiguienteRama();
    void CerrarRamas();
    Estado EstadoActual() const;
    void Abrir(Clave clave);
    void QuitarAbierto(Clave clave);
    void ComprobarCero(std::string_view palabra, Clave necesaria);
    void Rechazar(Motivo motivo, std::size_t linea, std::string palabra = {},
                  Clave necesaria = Clave::Otra);
    void Escribir(std::string_view linea, const Origen& origen);
    void EscribirIntacta(std::string_view cruda);
    void EscribirPiezas(const Origen& origen);
    void ComprobarLargo(std::int64_t sangria, std::size_t largo, std::size_t largoEntrada,
                        std::size_t linea);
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
    bool prefijo_ = false;             // an empty line goes before this one
    Clave tipoAbierto_ = Clave::Otra;  // Type or Enum whose members these are
    std::size_t lineasEscritas_ = 0;
    std::size_t lineaEntrada_ = 0;  // input line of the line being written
    std::vector<Abierto> abiertos_;
    std::optional<Abierto> sinCerrar_;  // innermost block a closer went past
    std::vector<Rama> ramas_;           // the #If blocks open, innermost last
    Veredicto rechazo_;                 // the first line that may not be written
    std::string texto_;                 // holds room beyond what is written
    std::size_t escrito_ = 0;
};

}  // namespace sangrix
