#pragma once

#include <QString>

namespace sangrix {

// Where the copies for undo go: the user's state folder,
// $XDG_STATE_HOME/Sangrix/deshacer or ~/.local/state/Sangrix/deshacer, and
// on Windows the user's local application data, %LOCALAPPDATA%\Sangrix\deshacer.
// Never beside the program: the copies hold the user's code and must stay
// the user's alone.
QString ElegirCarpetaDeDeshacer(const QString& xdgStateHome, const QString& home);

// The same for the running program and its environment.
QString CarpetaDeDeshacer();

}  // namespace sangrix
