#pragma once

#include <string>
#include <string_view>

namespace sangrix {

// Whether a name must be quoted to stand on one line of output: it holds a
// control character (a line break, a tab...), or it starts with a double
// quote, which patch and git apply would read as the start of a quoted name.
bool HayQueCitar(std::string_view nombre);

// `nombre` as it goes into a message, a list or a diff header, where a line
// break in it could start another line: unchanged when it can stand as it
// is, else between double quotes with the escapes of C, as git quotes names
// ("x\n--- run.sh"): \a \b \t \n \v \f \r \" \\, other control bytes in
// octal. Bytes from 0x80 up are left as they are, so accented letters stay
// readable.
std::string CitarNombre(std::string_view nombre);

}  // namespace sangrix
