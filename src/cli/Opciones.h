#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

enum class Modo {
    EnSitio,      // rewrites the files that change
    Comprobar,    // --check: writes nothing, lists what would change
    Diferencias,  // --diff: writes nothing, prints what would change
    Stdout,       // --stdout: prints the result for one file
    Ayuda,
    Version,
};

// One width chosen on the command line, over what the store holds.
struct AnchoElegido {
    std::int32_t ConfigIndentacion::*campo;
    std::int32_t valor;
};

struct Opciones {
    Modo modo = Modo::EnSitio;
    std::string tipo = "< Todo >";  // the kind of member listed from a project
    std::vector<AnchoElegido> anchos;
    std::optional<bool> lineaVacia;
    std::optional<std::string> archivoConfig;  // an INI file in place of the user's store
    unsigned hilos = 0;                        // 0: one per core
    bool silencioso = false;
    std::vector<std::string> rutas;
};

// A mistake in the command line, with its message for the user in Spanish.
class ErrorDeUso : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws ErrorDeUso.
Opciones LeerOpciones(const std::vector<std::string>& argumentos);

// Adds the widths of "Key=N,..." to `anchos`. Throws ErrorDeUso.
void LeerAnchos(const std::string& lista, std::vector<AnchoElegido>& anchos);

}  // namespace sangrix::cli
