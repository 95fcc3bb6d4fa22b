#pragma once

#include <string>
#include <system_error>

namespace sangrix::plataforma {

// The absolute path of what `ruta` names once every symbolic link in it is
// followed (on Windows junctions too): where its bytes really are. An error
// when it names nothing, or when a relative path would need the current
// folder and that cannot be named.
std::error_code RutaReal(const std::string& ruta, std::string& real);

// Whether `ruta` itself (its last name) is a symbolic link (on Windows, any
// reparse point, a junction too): when it is not, it is its own final
// target's name.
bool EsEnlace(const std::string& ruta) noexcept;

// The absolute path of the current folder, however long; an error when the
// system cannot name it, never a guess.
std::error_code CarpetaActual(std::string& ruta);

}  // namespace sangrix::plataforma
