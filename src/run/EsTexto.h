#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sangrix {

// Largest text the write-back takes: the longest text Visual Basic holds.
inline constexpr std::size_t kTamanoMaximoTexto = 0x7FFFFFFF;

// Throws Fallo naming `nombre` when `contenido` is no text Sangrix formats:
// longer than `limite`, or holding a NUL byte, as binary data does. The one
// check for a file and for standard input alike.
void ComprobarTexto(std::string_view contenido, std::size_t limite, const std::string& nombre);

}  // namespace sangrix
