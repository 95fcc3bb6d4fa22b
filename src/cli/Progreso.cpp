#include "Progreso.h"

#include <utility>

namespace sangrix::cli {

namespace {

constexpr std::chrono::milliseconds kIntervalo{100};

}  // namespace

Progreso::Progreso(std::ostream& terminal, bool activo, std::string accion, std::size_t total)
    : terminal_(terminal), activo_(activo), accion_(std::move(accion)), total_(total) {}

void Progreso::Mostrar(std::size_t hechos) {
    if (!activo_) {
        return;
    }
    const auto ahora = std::chrono::steady_clock::now();
    if (visible_ && hechos < total_ && ahora - ultimo_ < kIntervalo) {
        return;
    }
    ultimo_ = ahora;
    terminal_ << '\r' << accion_ << ": " << hechos << " de " << total_ << " archivos\x1b[K"
              << std::flush;
    visible_ = true;
}

void Progreso::Borrar() {
    if (visible_) {
        terminal_ << "\r\x1b[K" << std::flush;
        visible_ = false;
    }
}

}  // namespace sangrix::cli
