#pragma once

#include <string>

namespace sangrix {

// The whole content of the file at `ruta`, one character per byte. Throws
// Fallo with the system's reason when it cannot be opened or read.
std::string LeerArchivo(const std::string& ruta);

}  // namespace sangrix
