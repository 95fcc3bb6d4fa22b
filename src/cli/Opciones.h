#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Mensajero.h"

namespace sangrix::cli {

enum class Modo {
    EnSitio,         // rewrites the files that change
    Comprobar,       // --check: writes nothing, lists what would change
    Diferencias,     // --diff: writes nothing, prints what would change
    Stdout,          // --stdout, or "-": prints the result for one file
    ImprimirConfig,  // --print-config: the settings that apply to a path
    Lsp,             // --lsp: the language server, on standard input and output
    Iniciar,         // --init: proposes a project's settings as its .sangrix.ini
    Ayuda,
    Version,
};

// The path that stands for standard input.
inline constexpr const char* kEntradaEstandar = "-";

// One setting chosen on the command line, over every other source: the
// option that gave it ("--widths", "--blank-line"...), its key in the
// settings, its value as written.
struct AjusteElegido {
    std::string opcion;
    std::string clave;
    std::string valor;
};

struct Opciones {
    Modo modo = Modo::EnSitio;
    // --check: exit 1 when a file would change; with --diff, the diff is
    // printed too.
    bool estricto = false;
    std::string tipo = "< Todo >";             // the kind of member listed from a project
    std::vector<AjusteElegido> ajustes;        // checked with those of every other source
    std::optional<std::string> archivoConfig;  // --settings: an INI file over the others
    bool aislada = false;                      // --isolated: no store, no .sangrix.ini
    bool confiar = false;  // --trust-settings: a .sangrix.ini of another user applies too
    std::optional<std::string> rutaEntrada;     // --stdin-filepath: names standard input
    std::vector<std::string> excluidos;         // --exclude: patterns of paths
    bool forzarExclusion = false;               // --force-exclude
    std::optional<std::string> archivoDeRutas;  // --files-from: "-" for standard input
    bool separadasPorNulo = false;              // -0: its names end at NUL bytes
    Formato formato = Formato::Texto;           // --output-format
    unsigned hilos = 0;                         // 0: one per core
    bool silencioso = false;
    bool forzar = false;             // --force: --init replaces a .sangrix.ini
    std::vector<std::string> rutas;  // for ImprimirConfig, the one path asked about
};

// A mistake in the command line, with its message for the user in Spanish.
class ErrorDeUso : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws ErrorDeUso.
Opciones LeerOpciones(const std::vector<std::string>& argumentos);

// Adds the entries of --widths "Key=N,..." to `ajustes`, keys checked,
// values as written: they are checked with those of every other source.
// Throws ErrorDeUso.
void LeerAnchos(const std::string& lista, std::vector<AjusteElegido>& ajustes);

// Whether standard input holds the text to format in `argumentos`, as far
// as can be told of a command line that could not be read: "-" as a path,
// or --stdin-filepath.
bool PideEntradaEstandar(const std::vector<std::string>& argumentos);

// The paths of --files-from read from `texto`, one a line (at NUL bytes
// with `nulos`), empty names left out.
std::vector<std::string> RutasDeLista(const std::string& texto, bool nulos);

}  // namespace sangrix::cli
