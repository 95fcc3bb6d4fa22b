/*
 * Compares the path's extension with the shared constant for project groups.
 */
#include "EsGrupo.h"

#include "project/TiposDeMiembro.h"

namespace sangrix::cli {

bool EsGrupo(std::string_view ruta) {
    return TieneExtension(ruta, kExtensionGrupo);
}

}  // namespace sangrix::cli
