#pragma once

#include <string>

namespace sangrix::cli {

// The one line "RUTA: motivo" of a failure about the file at `ruta`, from a
// description that names the file somewhere inside ("No se pudo leer el
// archivo RUTA: ..."): the path goes in front, once. Without a path, the
// program's name goes in front.
std::string LineaDeError(const std::string& ruta, const std::string& descripcion);

}  // namespace sangrix::cli
