#pragma once

#include <exception>
#include <utility>

#include "Veredicto.h"

namespace sangrix {

// Stops the passes of one text at the first failure; FormatearTexto turns it
// into the verdict, so it never leaves the engine's own entry point.
struct Detencion : std::exception {
    explicit Detencion(Veredicto v) : veredicto(std::move(v)) {}
    const char* what() const noexcept override { return "formatting stopped"; }

    Veredicto veredicto;
};

}  // namespace sangrix
