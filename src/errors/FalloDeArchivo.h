#pragma once

#include <string>
#include <system_error>

#include "errors/Fallo.h"

namespace sangrix {

// The failure of `accion` ("abrir", "leer", "escribir"...) on the file at
// `ruta`, with its reason in Spanish: the system's own (errno) or what the
// program refuses to do to the file.
Fallo FalloDeArchivo(const std::error_code& error, const std::string& accion,
                     const std::string& ruta);

// The reason alone, as it ends that failure's description.
std::string MotivoDeArchivo(const std::error_code& error);

}  // namespace sangrix
