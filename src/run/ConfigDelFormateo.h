#pragma once

#include <QString>

#include "engine/ConfigIndentacion.h"
#include "run/AbrirAlmacen.h"

namespace sangrix {

// The widths a run over the project at `rutaProyecto` formats with: those
// of the project's .sangrix.ini when it has one (whose path goes in
// `delProyecto`, empty when there is none), else the user's: a team's file
// rules alone, so the window and sangrix-cli judge a file alike on every
// machine. The run and the view of its changes both take them from here.
// Throws Fallo for a value that cannot be used, and for a .sangrix.ini that
// another user may have put or changed unless the user's settings trust it
// (ConfiarEnConfiguracionAjena): widths the user did not choose must not
// reach the files.
ConfigIndentacion ConfigDelFormateo(const AbrirAlmacen& abrirAlmacen, const QString& rutaProyecto,
                                    QString& delProyecto);

}  // namespace sangrix
