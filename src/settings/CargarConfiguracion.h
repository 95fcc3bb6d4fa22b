#pragma once

#include "AlmacenConfig.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix {

// The nine values stored in `almacen`, missing entries as their defaults, for
// a formatting run. Throws Fallo when the store could not be read or when a
// stored text is not a 32-bit whole number or a width is outside 0 to 99; nothing is used then.
// Never writes to the store.
ConfigIndentacion CargarConfiguracion(const AlmacenConfig& almacen);

}  // namespace sangrix
