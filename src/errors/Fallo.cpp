#include "Fallo.h"

#include <utility>

namespace sangrix {

Fallo::Fallo(std::int32_t numero, std::string descripcion, std::string origen)
    : numero_(numero), origen_(std::move(origen)), descripcion_(std::move(descripcion)) {}

}  // namespace sangrix
