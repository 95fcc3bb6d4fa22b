#include "Progreso.h"

#include <algorithm>
#include <utility>

namespace sangrix::cli {

namespace {

constexpr std::chrono::milliseconds kIntervalo{100};

}  // namespace

Progreso::Progreso(std::ostream& salida, Terminal terminal, bool activo, std::string accion,
                   std::size_t total)
    : terminal_(salida),
      activo_(activo && terminal != Terminal::Ninguna),
      escapes_(terminal == Terminal::ConEscapes),
      accion_(std::move(accion)),
      total_(total) {}

void Progreso::Mostrar(std::size_t hechos) {
    if (!activo_) {
        return;
    }
    const auto ahora = std::chrono::steady_clock::now();
    if (visible_ && hechos < total_ && ahora - ultimo_ < kIntervalo) {
        return;
    }
    ultimo_ = ahora;
    const std::string linea =
        accion_ + ": " + std::to_string(hechos) + " de " + std::to_string(total_) + " archivos";
    if (escapes_) {
        terminal_ << '\r' << linea << "\x1b[K";
    } else {
        // The counts only grow, but a line must never keep the tail of a
        // longer one.
        terminal_ << '\r' << linea
                  << std::string(largo_ > linea.size() ? largo_ - linea.size() : 0, ' ');
    }
    terminal_ << std::flush;
    largo_ = std::max(largo_, linea.size());
    visible_ = true;
}

void Progreso::Borrar() {
    if (!visible_) {
        return;
    }
    if (escapes_) {
        terminal_ << "\r\x1b[K";
    } else {
        terminal_ << '\r' << std::string(largo_, ' ') << '\r';
    }
    terminal_ << std::flush;
    visible_ = false;
    largo_ = 0;
}

}  // namespace sangrix::cli
