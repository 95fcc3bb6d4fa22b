#pragma once

#include <QString>

#include "project/Carpetas.h"

namespace sangrix {

// The ordinary file that `relativa` ("/"-separated, ".." allowed) names below
// the absolute folder `base`, as a clean absolute path: the exact path when it
// names an ordinary file; otherwise the one path whose components taken from
// `relativa` match them when case is ignored, since the files come from a
// system that does not tell case apart. Empty when there is none, or more
// than one. Throws Fallo when the system cannot tell.
QString BuscarArchivo(const QString& base, const QString& relativa, Carpetas& carpetas);

// True when `ruta` names an ordinary file (or a link to one); a folder does not
// count. Throws Fallo when the system cannot tell.
bool EsArchivoComun(const QString& ruta);

}  // namespace sangrix
