#pragma once

#include <QString>

namespace sangrix {

// A ticked entry of the window's list, as the run takes it.
struct ArchivoMarcado {
    QString ruta;
    // For a member found nowhere, which has no path, how to name it in a
    // message; empty for every other entry.
    QString noEncontrado = {};
};

}  // namespace sangrix
