#pragma once

#include "project/ListaTipos.h"

namespace sangrix {

// Fills the kind combo with the eight kind texts and selects "< Todo >".
void CargarTipos(ListaTipos& combo);

}  // namespace sangrix
