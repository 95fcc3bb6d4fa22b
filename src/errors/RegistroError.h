#pragma once

#include <QString>
#include <cstdint>

#include "errors/Fallo.h"

namespace sangrix {

// The failure being handled: filled where it arises, read by the reporter,
// cleared when the report is over. Number 0 means no failure.
struct RegistroError {
    std::int32_t numero = 0;
    QString origen;
    QString descripcion;
};

RegistroError RegistroDe(const Fallo& fallo);

}  // namespace sangrix
