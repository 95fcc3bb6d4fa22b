#pragma once

#include <QString>
#include <string>

#include "engine/Lineas.h"

namespace sangrix {

// Writes `texto` followed by one `salto` over the file at `ruta`, whole or
// not at all: the bytes go to a temporary file beside it, which replaces the
// original only once everything is written and on the disk, with the
// original's permissions. A read-only file is refused rather than replaced.
// Throws Fallo naming the file and the system's reason (a full disk, a file
// past the system's size limit...).
void EscribirArchivo(const QString& ruta, const std::string& texto, SaltoLinea salto);

}  // namespace sangrix
