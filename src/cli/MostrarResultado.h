#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "Mensajero.h"
#include "Opciones.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

// --stdout: prints on `salida` the bytes that formatting the member file at
// `ruta` in place would leave in it, and touches nothing. A file that is
// refused is printed unchanged, with the reason told by `mensajes`. Returns
// the exit status: 0, 1 when refused, 2 when it could not be read.
int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     Mensajero& mensajes);

// "-": the same for the text of `entrada`, named `nombre`, in `modo`
// (with --check or --diff, what they print for a file).
int FormatearEntrada(std::istream& entrada, const std::string& nombre, Modo modo, bool estricto,
                     const ConfigIndentacion& config, std::ostream& salida, Mensajero& mensajes);

// Copies what is left of `entrada` to `salida` as it comes: a filter that
// fails before it formats gives its text back unchanged.
void DevolverEntrada(std::istream& entrada, std::ostream& salida);

}  // namespace sangrix::cli
