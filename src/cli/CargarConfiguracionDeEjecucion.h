#pragma once

#include "Opciones.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

// The settings a run uses: the store's values (the INI file of --settings, or
// the user's own store, missing entries as their defaults), then the widths
// and the blank-line switch of the command line over them. Throws Fallo when
// the store cannot be read or holds a text that is not a number, and when the
// file of --settings does not exist.
ConfigIndentacion CargarConfiguracionDeEjecucion(const Opciones& opciones);

}  // namespace sangrix::cli
