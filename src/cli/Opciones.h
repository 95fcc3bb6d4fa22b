#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sangrix::cli {

enum class Modo {
    EnSitio,         // rewrites the files that change
    Comprobar,       // --check: writes nothing, lists what would change
    Diferencias,     // --diff: writes nothing, prints what would change
    Stdout,          // --stdout, or "-": prints the result for one file
    ImprimirConfig,  // --print-config: the settings that apply to a path
    Lsp,             // --lsp: the language server, on standard input and output
    Ayuda,
    Version,
};

// The path that stands for standard input.
inline constexpr const char* kEntradaEstandar = "-";

// One width chosen on the command line, over every other source.
struct AnchoElegido {
    std::string clave;
    std::string valor;  // as written
};

struct Opciones {
    Modo modo = Modo::EnSitio;
    // --check: exit 1 when a file would change; with --diff, the diff is
    // printed too.
    bool estricto = false;
    std::string tipo = "< Todo >";  // the kind of member listed from a project
    std::vector<AnchoElegido> anchos;
    std::optional<std::string> lineaVacia;     // --blank-line, checked as the store's entry
    std::optional<std::string> archivoConfig;  // --settings: an INI file over the others
    std::optional<std::string> rutaEntrada;    // --stdin-filepath: names standard input
    std::vector<std::string> excluidos;        // --exclude: patterns of relative paths
    unsigned hilos = 0;                        // 0: one per core
    bool silencioso = false;
    std::vector<std::string> rutas;  // for ImprimirConfig, the one path asked about
};

// A mistake in the command line, with its message for the user in Spanish.
class ErrorDeUso : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws ErrorDeUso.
Opciones LeerOpciones(const std::vector<std::string>& argumentos);

// Adds the entries of "Key=N,..." to `anchos`, keys checked, values as
// written: they are checked with those of every other source. Throws
// ErrorDeUso.
void LeerAnchos(const std::string& lista, std::vector<AnchoElegido>& anchos);

}  // namespace sangrix::cli
