#pragma once

#include "errors/Interaccion.h"
#include "run/AbrirAlmacen.h"
#include "run/Cronometro.h"
#include "run/FormatearObjetos.h"
#include "run/VentanaFormateo.h"

namespace sangrix {

// The command "&Formatear código fuente": asks for confirmation, then loads
// the stored settings, under those of the .sangrix.ini that applies to the
// project at `rutaProyecto` (named in the log when there is one), locks the
// window, formats every ticked file and logs the elapsed time. A setting
// that cannot be read or used is reported and stops the command before the
// window is locked.
void FormatearCodigoFuente(VentanaFormateo& ventana, Interaccion& interaccion,
                           Cronometro& cronometro, const AbrirAlmacen& abrirAlmacen,
                           const FormatearUnArchivo& formatear = FormatearArchivo,
                           const QString& rutaProyecto = QString());

}  // namespace sangrix
