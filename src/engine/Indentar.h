#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// The indentation pass: keeps the blocks open, each with its kind and where
// it stands, and the #If blocks of conditional compilation apart; gives every
// normalised line its level from them, driven by the key word of each of its
// statements; and joins the written lines with the text's break. Linea
// throws Detencion when the pass cannot go on. A closer of the wrong kind is
// told, and the pass goes on as if it closed what it names.
class Indentador {
  public:
    Indentador(std::string_view salto, const ConfigIndentacion& config,
               std::size_t tamanoMaximo = kTamanoMaximoResultado);

    // The memory the text is written into, its bytes dropped.
    void TomarLugar(std::string lugar) {
        texto_ = std::move(lugar);
        texto_.clear();
    }
    void Reservar(std::size_t bytes);
    // The text the lines come from: lines held back that lie in it need no
    // copy.
    void Fuente(std::string_view texto) { fuente_ = texto; }
    void Linea(std::string_view linea, const Origen& origen);
    // For a line that is not a joined one: `numero` is its input line.
    void Linea(std::string_view linea, std::size_t numero) {
        Linea(linea, Origen{numero, {}, {}, false, {}, 0});
    }
    void Fin() {}
    TextoIndentado Resultado() &&;

    // For a pass that only measures the indentation: the level the next line
    // starts at, and, told of every physical line as it is written, its input
    // line and the spaces put in front of it (none for one written as the
    // input has it).
    std::int32_t NivelSiguiente() const { return nivelPendiente_; }
    using Observador =
        std::function<void(std::size_t numero, std::optional<std::int64_t> espacios)>;
    void AlEscribir(Observador observador) { observador_ = std::move(observador); }

  private:
    // A block open: what it is, the input line of its header, where its
    // header, its Else or Case lines and its closer stand (`nivel`), and
    // where its body stands. A Case is a block of its own inside its Select,
    // named after the Select and its line.
    struct Bloque {
        Clave clave;
        std::size_t linea;
        std::int32_t nivel;
        std::int32_t cuerpo;
        std::uint32_t abierto;   // when it was opened, counting openings
        std::uint32_t reciente;  // when it was opened or last taken up again
        std::size_t pendiente;   // its header among the held lines
    };

    // An #If open. Each branch starts from the blocks open at the #If, and
    // after #End If the text goes on from where the first branch ended.
    struct Directiva {
        std::size_t linea;
        std::int32_t nivel;   // where #If, #ElseIf, #Else and #End If stand
        std::int32_t cuerpo;  // where the lines of its branches stand
        std::uint32_t abierto;
        std::vector<Bloque> inicio;
        std::optional<std::vector<Bloque>> finDeLaPrimera;
    };

    // Where a line stands whatever its level, in a project's own style: at
    // column 0, or, for a numbered line, its number there and its statement
    // at the statement's column.
    enum class Margen : std::uint8_t { Ninguno, Columna, Numero };

    // A physical line to write: its bytes (held in `retenido_` while it is
    // held), its level and how its indentation follows from it.
    struct Renglon {
        enum class Forma : std::uint8_t { Texto, Vacio, Intacto };
        Forma forma;
        Margen margen;
        bool vaciaEncima;         // an empty line goes before it
        bool guion;               // it ends with the " _" of a continued statement
        std::int32_t nivel;       // the level of the statement it belongs to
        std::int32_t nivelVacia;  // the level of that empty line
        std::int64_t desvio;      // a continued line's own offset from its first line
        std::size_t sangria;      // the spaces it had in front in the input
        std::size_t numero;       // its input line
        // Its bytes while it is held: in the input, or copied into `retenido_`
        // from `desde` when they lie in a buffer the next line reuses.
        const char* datos;
        std::size_t desde, largo;
    };

    // What a written line is to the routine that may follow it.
    enum class Tipo { Vacia, Comentario, Directiva, Cabecera, Atributo, Otra };

    // The lines directly above a routine that belong to it (its comment, the
    // directives around its header, the header of another branch): the empty
    // line before the routine goes above them. They are held until it is
    // known whether a routine follows.
    struct Adjuntas {
        std::size_t inicio;  // the first of them among the held lines
        std::int32_t nivel;  // the level an empty line there is written at
        bool vaciaEncima;    // an empty line, or nothing, stands above them
        bool trasCabecera;   // the last of them is a routine's header
    };

    [[gnu::noinline]] void OtraLinea(std::string_view linea, const Origen& origen, Margen margen);
    [[gnu::noinline]] Margen MargenDe(std::string_view linea) const;
    void EscribirNumerada(const Renglon& renglon, std::string_view bytes);

    // The rules.
    void AplicarReglas(std::string_view linea, const Origen& origen);
    [[gnu::noinline]] bool EsAtributo(std::string_view linea);
    [[gnu::noinline]] void AplicarSentencias(std::string_view linea);
    void AplicarSentencia(std::string_view sentencia, bool primera);
    // `primeraPalabra`: the length of its first word, when it is known.
    void AplicarPalabraClave(std::string_view sentencia,
                             std::size_t primeraPalabra = Origen::kSinSaber);
    const Palabra& PalabraClave(const Palabra& primera, Palabras& palabras) const;
    void AplicarRegla(const Palabra& clave, std::string_view sentencia);
    bool EnUnTipo() const;

    // The blocks.
    void Abrir(Clave clave, std::int32_t nivel, std::int32_t ancho);
    Bloque* Cerrar(std::string_view palabra, Clave necesaria, std::string_view segunda = {});
    void Retomar(Bloque& bloque);
    void CerrarCon(const Palabra& end, const Palabra& cierra);
    void AbrirCase();
    void CerrarSelect(std::string_view palabra, std::string_view segunda);

    // Conditional compilation.
    void AbrirDirectiva(std::int32_t nivel);
    void SiguienteRama(std::string_view palabra);
    void CerrarDirectiva(std::string_view palabra);
    void AjustarRama(const Directiva& directiva);
    std::int32_t NivelDeContexto() const;

    // The blank line before routines.
    Tipo TipoDe(std::string_view linea) const;
    void PonerVaciaEncima(Renglon& renglon);
    void Adjuntar(Tipo tipo, std::size_t inicio);

    // Writing.
    void Rechazar(Motivo motivo, std::size_t linea, std::string palabra = {},
                  Clave necesaria = Clave::Otra, std::size_t lineaDelBloque = 0);
    void Entregar(const Renglon& renglon, std::string_view bytes);
    void Retener(const Renglon& renglon, std::string_view bytes);
    void SoltarRetenidos();
    void Escribir(const Renglon& renglon, std::string_view bytes);
    void EscribirSentencia(std::string_view linea, const Origen& origen);
    void EscribirPiezas(Renglon renglon, const Origen& origen);
    void TerminarConSalto();
    // The room HacerLugar leaves after what is asked for, which a short
    // line is written into as a whole block.
    static constexpr std::size_t kHolgura = 64;
    char* HacerLugar(std::size_t bytes);

    std::int32_t Sumar(std::int32_t a, std::int32_t b) const;
    [[noreturn]] void Detener(Motivo motivo, std::string palabra = {}) const;

    std::string_view salto_;
    std::string_view fuente_;
    const ConfigIndentacion& config_;
    std::size_t tamanoMaximo_;

    bool estilo_;                       // some line may stand at the margin
    std::int32_t nivel_ = 0;            // level of the line being written
    std::int32_t nivelPendiente_ = 0;   // level the next line starts at
    std::int32_t nivelDeUnaVacia_ = 0;  // where an empty line before this one would stand
    bool atributoVisto_ = false;
    bool prefijo_ = false;           // an empty line goes before this routine
    bool cabeceraDeRutina_ = false;  // this line opens a routine
    bool ultimaVacia_ = true;        // the last line is empty, or there is none
    std::size_t lineaEntrada_ = 0;   // input line of the line being written
    std::uint32_t aperturas_ = 0;    // blocks and #Ifs opened so far
    std::vector<Bloque> bloques_;    // the blocks open, innermost last
    std::vector<Directiva> directivas_;
    std::optional<Adjuntas> adjuntas_;
    std::vector<Renglon> retenidos_;  // lines held back: inside an #If, or above a routine
    std::string retenido_;            // their bytes
    Veredicto rechazo_;               // the first line that may not be written
    std::string texto_;               // holds room beyond what is written
    std::size_t escrito_ = 0;
    bool hayEscrito_ = false;
    Observador observador_;
};

}  // namespace sangrix
