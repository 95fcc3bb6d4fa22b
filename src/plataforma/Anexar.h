#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace sangrix::plataforma {

// Appends `bytes` to the regular file at `ruta`, creating it: all of them or,
// when a write fails, none (the file is cut back to its old size). A link, a
// pipe or a device in its place is refused without waiting on it or writing
// through it.
std::error_code AnexarArchivo(const std::string& ruta, std::string_view bytes);

}  // namespace sangrix::plataforma
