#pragma once

#include "AlmacenConfig.h"
#include "ValoresConfig.h"

namespace sangrix {

// The values stored in `almacen` for the settings dialog, missing entries as
// their defaults. Width texts come unchanged. A "LineaVacia" text that is not
// 0, 1 or 2 gives the ticked state for this opening and a problem, as does a
// store that could not be read; the dialog reports each one and opens.
// Never throws for a stored text and never writes to the store.
ValoresLeidos CargarValores(const AlmacenConfig& almacen);

}  // namespace sangrix
