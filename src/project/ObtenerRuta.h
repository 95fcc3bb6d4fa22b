#pragma once

#include <QString>

#include "project/Carpetas.h"
#include "project/MiembroNoEncontrado.h"

namespace sangrix {

// The full path of the member file that the project line `linea` names, for
// the kind `tipo` (one of the seven kind names, never "< Todo >"), or the
// empty string when the file is found nowhere. The member path is what follows
// the first ";" (Module, Class) or "=" (the others), without surrounding
// spaces; backslashes in it separate folders. A relative path is looked for
// in the folder of `rutaProyecto`, then in the current folder; a path that
// begins with a separator is absolute; one that begins with a drive letter
// names nothing here. Throws Fallo when a path cannot be tested, or for a
// kind it does not know.
QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto);

// The same, reading each folder through `carpetas`, which a listing keeps for
// all its lines.
QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto,
                    Carpetas& carpetas);

// For a line whose member ObtenerRuta found nowhere: the member path as
// written, and where it was first looked for.
MiembroNoEncontrado DescribirMiembro(const QString& linea, const QString& tipo,
                                     const QString& rutaProyecto);

}  // namespace sangrix
