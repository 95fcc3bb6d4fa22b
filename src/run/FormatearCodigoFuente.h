#pragma once

#include <vector>

#include "errors/Interaccion.h"
#include "run/AbrirAlmacen.h"
#include "run/AlmacenDeshacer.h"
#include "run/ArchivoMarcado.h"
#include "run/Cronometro.h"
#include "run/FormatearObjetos.h"
#include "run/ResumenFormateo.h"
#include "run/VentanaFormateo.h"

namespace sangrix {

// The command "&Formatear código fuente": asks for confirmation, then loads
// the stored settings, under those of the .sangrix.ini that applies to the
// project at `rutaProyecto` (named in the log when there is one), locks the
// window, formats the ticked `archivos` and logs the elapsed time. A stored setting that cannot be
// used (not a number, a width outside 0 to 99) is reported and stops the command before the window
// is locked or any file touched. SIGINT and SIGTERM end the run after the
// file at hand; the summary tells which came, for the caller to end the
// program. With `deshacer`, every file's old bytes are kept there before it
// is rewritten, for "Deshacer el último formateo", and the summary says where;
// a store that cannot be opened stops the command before any file is
// touched. `como` is the write-back's, for tests.
ResumenFormateo FormatearCodigoFuente(VentanaFormateo& ventana, Interaccion& interaccion,
                                      Cronometro& cronometro, const AbrirAlmacen& abrirAlmacen,
                                      const std::vector<ArchivoMarcado>& archivos,
                                      const Reescritura& como = {},
                                      const QString& rutaProyecto = QString(),
                                      AlmacenDeshacer* deshacer = nullptr);

}  // namespace sangrix
