#pragma once

#include <ostream>

#include "Mensajero.h"
#include "Opciones.h"

namespace sangrix::cli {

// sangrix-cli --init [RUTA]: reads the member files of RUTA (a folder, a
// project or a group; the current folder by default), with neither the
// user's settings nor any .sangrix.ini, finds the settings under which
// formatting them changes the fewest lines with text (ProponerConfig), and
// writes them as .sangrix.ini in RUTA's folder, which it replaces only with
// --force. Prints the settings and the share of lines they change, and the
// share the defaults change. Reads files and writes none but that one.
// Returns the exit status.
int IniciarConfiguracion(const Opciones& opciones, std::ostream& salida, Mensajero& mensajes);

}  // namespace sangrix::cli
