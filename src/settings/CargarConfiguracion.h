#pragma once

#include "AlmacenConfig.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix {

// The nine values stored in `almacen`, missing entries as their defaults, for
// a formatting run: AplicarFuentes over the store alone, with its rules and
// messages. Throws Fallo when the store could not be read or holds a value
// that cannot be used; nothing is used then. Never writes to the store.
ConfigIndentacion CargarConfiguracion(const AlmacenConfig& almacen);

}  // namespace sangrix
