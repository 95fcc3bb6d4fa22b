#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace sangrix::cli {

// Where standard error goes: no terminal (no progress line is shown there),
// a terminal that takes escape codes, or a console that does not, where the
// line is redrawn with spaces.
enum class Terminal { Ninguna, ConEscapes, SinEscapes };

// A line on a terminal that tells how many files are done, redrawn in place
// at most a few times a second. Whatever else is written to the terminal
// must call Borrar first, so the line never mixes with it.
class Progreso {
  public:
    // Shown only when `activo` and `terminal` is one; `accion` begins the
    // line ("Formateando").
    Progreso(std::ostream& salida, Terminal terminal, bool activo, std::string accion,
             std::size_t total);

    void Mostrar(std::size_t hechos);
    void Borrar();

  private:
    std::ostream& terminal_;
    bool activo_;
    bool escapes_;
    std::size_t largo_ = 0;  // of the line shown, for spaces to cover it
    std::string accion_;
    std::size_t total_;
    bool visible_ = false;
    std::chrono::steady_clock::time_point ultimo_{};
};

}  // namespace sangrix::cli
