#pragma once

#include "errors/Interaccion.h"
#include "run/VentanaFormateo.h"

namespace sangrix {

// Unlocks (true) or locks (false) the window for a run: the menus, the kind
// combo and the file list. Locking also empties the log and shows the busy
// pointer; unlocking shows the default pointer and keeps the log.
void HabilitarControles(bool habilitar, VentanaFormateo& ventana, Interaccion& interaccion);

}  // namespace sangrix
