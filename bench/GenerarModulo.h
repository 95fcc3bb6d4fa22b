#pragma once

#include <cstddef>
#include <string>

namespace sangrix::bench {

// A balanced standard module of about `bytes` bytes with CR LF breaks: routines
// with nested loops, Ifs, Selects, With blocks, continued lines, empty lines
// and lines left indented the wrong way.
std::string GenerarModulo(std::size_t bytes, unsigned semilla = 1);

}  // namespace sangrix::bench
