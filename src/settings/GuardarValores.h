#pragma once

#include "AlmacenConfig.h"
#include "ValoresConfig.h"

namespace sangrix {

// Writes all nine entries to `almacen`, changed or not: each box's text
// unchanged and the check box's state in decimal. Throws Fallo, naming the
// store's file, when the store cannot be written.
void GuardarValores(AlmacenConfig& almacen, const ValoresConfig& valores);

}  // namespace sangrix
