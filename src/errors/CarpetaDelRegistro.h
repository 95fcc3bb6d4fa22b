#pragma once

#include <QString>

namespace sangrix {

// Where the window's Errores.log goes. Run from an installed prefix (its
// executable in a folder named bin, such as /usr/bin), the log goes to the
// user's state folder, $XDG_STATE_HOME/Sangrix or ~/.local/state/Sangrix,
// never into bin/; run from a build or a portable folder, it stays beside
// the executable.
QString ElegirCarpetaDelRegistro(const QString& carpetaDelEjecutable, const QString& xdgStateHome,
                                 const QString& home);

// The same for the running program and its environment; a state folder is
// created when it is missing.
QString CarpetaDelRegistro();

}  // namespace sangrix
