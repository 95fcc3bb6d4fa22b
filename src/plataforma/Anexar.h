#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace sangrix::plataforma {

// Appends `bytes` to the regular file at `ruta`, creating it, in one write,
// so that the entries of other programs appending to the same file are
// never split by it nor cut off: a write that falls short (a full disk)
// leaves what it wrote and is a failure. A link, a pipe or a device in its
// place is refused without waiting on it or writing through it, and so is a
// file of another user (on POSIX systems).
std::error_code AnexarArchivo(const std::string& ruta, std::string_view bytes);

}  // namespace sangrix::plataforma
