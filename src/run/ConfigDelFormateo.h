#pragma once

#include <QString>

#include "engine/ConfigIndentacion.h"
#include "run/AbrirAlmacen.h"

namespace sangrix {

// The widths a run over the project at `rutaProyecto` formats with: the
// user's stored settings under those of the .sangrix.ini that applies to the
// project, whose path goes in `delProyecto` (empty when there is none). The
// run and the view of its changes both take them from here. Throws Fallo
// for a value that cannot be used: widths the user did not choose must not
// reach the files.
ConfigIndentacion ConfigDelFormateo(const AbrirAlmacen& abrirAlmacen, const QString& rutaProyecto,
                                    QString& delProyecto);

}  // namespace sangrix
