#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace sangrix::cli {

// A line on a terminal that tells how many files are done, redrawn in place
// at most a few times a second. Whatever else is written to the terminal
// must call Borrar first, so the line never mixes with it.
class Progreso {
  public:
    // Shown only when `activo`; `accion` begins the line ("Formateando").
    Progreso(std::ostream& terminal, bool activo, std::string accion, std::size_t total);

    void Mostrar(std::size_t hechos);
    void Borrar();

  private:
    std::ostream& terminal_;
    bool activo_;
    std::string accion_;
    std::size_t total_;
    bool visible_ = false;
    std::chrono::steady_clock::time_point ultimo_{};
};

}  // namespace sangrix::cli
