#pragma once

#include <QString>

namespace sangrix {

// A tooltip that shows `texto` whole however long a path it holds: as rich
// text, which Qt wraps to a readable width, with a place to break after each
// folder and inside any run of characters too long for a line, so that a
// path of thousands of characters wraps instead of running off the screen.
// A text short enough for any screen is given as it is; one too long for
// the screen keeps its start and its end around an ellipsis.
QString TextoDeAyudaDeRuta(const QString& texto);

}  // namespace sangrix
