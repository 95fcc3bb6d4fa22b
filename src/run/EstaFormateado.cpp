#include "EstaFormateado.h"

namespace sangrix {

bool EstaFormateado(std::string_view original, const TextoFormateado& formateado) noexcept {
    return original == formateado.texto;
}

}  // namespace sangrix
