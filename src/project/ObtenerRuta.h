#pragma once

#include <QString>

#include "project/Carpetas.h"
#include "project/MiembroNoEncontrado.h"
#include "project/TiposDeMiembro.h"

namespace sangrix {

// What one member line of a project names: the full path of its file, or why
// it is refused (never read nor written then); both empty when the file is
// found nowhere.
struct MiembroDelProyecto {
    QString ruta;
    QString rechazo;
};

// The member that the project line `linea` names, for the kind `tipo`. The
// member path is what follows the first ";" (Module, Class) or "=" (the
// others), without surrounding spaces; backslashes in it separate folders. It
// must end in its kind's extension, in any case, or it is refused without
// the disk being touched. A relative path is looked for in the folder of
// `rutaProyecto` only, and one longer than the system takes is refused; a
// path that begins with a separator is absolute; one that begins with a drive
// letter or two separators (a network share) names nothing here. A path that
// names a folder, a pipe or a device is refused, saying which, and so is a
// symbolic link (or a chain of them) whose final target has not the kind's
// extension, naming the target. Each folder is
// read through `carpetas`, which a listing keeps for all its lines. Throws
// Fallo when a path cannot be tested.
MiembroDelProyecto ObtenerMiembro(const QString& linea, const TipoDeMiembro& tipo,
                                  const QString& rutaProyecto, Carpetas& carpetas);

// The full path alone, or the empty string when the member is found nowhere
// or refused, for the kind named `tipo` (one of the seven, never
// "< Todo >"). Throws Fallo for a kind it does not know.
QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto);

// For a line whose member ObtenerMiembro found nowhere: the member path as
// written, and where it was looked for.
MiembroNoEncontrado DescribirMiembro(const QString& linea, const TipoDeMiembro& tipo,
                                     const QString& rutaProyecto);

}  // namespace sangrix
