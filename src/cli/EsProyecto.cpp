/*
 * Compares the path's extension with the shared constant for project files.
 */
#include "EsProyecto.h"

#include "project/TiposDeMiembro.h"

namespace sangrix::cli {

bool EsProyecto(std::string_view ruta) {
    return TieneExtension(ruta, kExtensionProyecto);
}

}  // namespace sangrix::cli
