#pragma once

#include <string>
#include <vector>

namespace sangrix {

// Before a run writes the files `rutas`, each of their folders, once, loses
// the temporary files that a run killed halfway left there.
void BorrarAbandonados(const std::vector<std::string>& rutas);

}  // namespace sangrix
