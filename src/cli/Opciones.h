#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

enum class Modo { Stdout, Ayuda, Version };

struct Opciones {
    Modo modo = Modo::Stdout;
    ConfigIndentacion config;
    std::vector<std::string> rutas;
};

// A mistake in the command line, with its message for the user in Spanish.
class ErrorDeUso : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws ErrorDeUso.
Opciones LeerOpciones(const std::vector<std::string>& argumentos);

// Applies "Key=N,..." to `config`. Throws ErrorDeUso.
void LeerAnchos(const std::string& lista, ConfigIndentacion& config);

std::string TextoAyuda();

}  // namespace sangrix::cli
