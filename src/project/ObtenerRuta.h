#pragma once

#include <QString>

#include "project/Carpetas.h"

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

// The full path of the file that `ruta`, as a project line writes it,
// names for the project at `rutaProyecto`, found as a member is; the empty
// string when it is found nowhere. Throws Fallo when a path cannot be tested.
QString BuscarDesdeProyecto(QString ruta, const QString& rutaProyecto, Carpetas& carpetas);

// The same, reading each folder through `carpetas`, which a listing keeps for
// all its lines.
QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto,
                    Carpetas& carpetas);

}  // namespace sangrix
