#pragma once

#include <string>

#include "Mensajero.h"

namespace sangrix::cli {

// The failure about the file at `ruta`, from a description that names the
// file somewhere inside ("No se pudo leer el archivo RUTA: ..."): the path
// taken out of the reason, which then starts in lower case.
Aviso AvisoDeFallo(const std::string& ruta, const std::string& descripcion);

// Its one line "RUTA: motivo", the path quoted when it must be
// (CitarNombre). A description that already starts with the path and a
// colon ("RUTA:3: ...") is that line already. Without a path, the
// program's name goes in front.
std::string LineaDeError(const std::string& ruta, const std::string& descripcion);

}  // namespace sangrix::cli
