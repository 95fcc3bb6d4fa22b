#pragma once

#include <cstddef>
#include <string>

namespace sangrix::plataforma {

// ".NAME.sangrix-XXXXXX" for the file named `nombre`, with six random letters,
// the name cut short where the whole would pass `largoMaximo` bytes (the
// system's limit on one name).
std::string NombreTemporal(const std::string& nombre, std::size_t largoMaximo);

}  // namespace sangrix::plataforma
