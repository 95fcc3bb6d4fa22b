/*
 * Accepts a path as soon as one entry of the shared member type table matches its extension.
 */
#include "EsMiembro.h"

#include <algorithm>

#include "project/TiposDeMiembro.h"

namespace sangrix::cli {

bool EsMiembro(std::string_view ruta) {
    return std::any_of(
        kTiposDeMiembro.begin(), kTiposDeMiembro.end(),
        [&](const TipoDeMiembro& tipo) { return TieneExtension(ruta, tipo.extension); });
}

}  // namespace sangrix::cli
