#pragma once

#include <cstddef>
#include <string>

namespace sangrix::plataforma {

// Removes from the folder `carpeta` the temporary files of the write-back
// that a run killed halfway left there (SIGKILL, a power cut): named as the
// write-back names them, unchanged for a minute, and held open by nobody
// (a running write-back keeps its own locked or unshared). Gives how many
// it removed; a folder or a file it cannot look at is left alone.
std::size_t BorrarTemporalesAbandonados(const std::string& carpeta);

}  // namespace sangrix::plataforma
