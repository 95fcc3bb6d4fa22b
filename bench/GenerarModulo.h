#pragma once

#include <cstddef>
#include <string>

namespace sangrix::bench {

// A balanced standard module of about `bytes` bytes with CR LF breaks: routines
// with nested loops, Ifs, Selects, With blocks, continued lines, empty lines
// and lines left indented the wrong way.
std::string GenerarModulo(std::size_t bytes, unsigned semilla = 1);

// A class of about `bytes` bytes shaped as real code bases are: LF breaks
// (as most checkouts on Unix leave them), lines of about 50 bytes, comments,
// declarations, calls, labels and statements joined with ":", lines left
// indented the wrong way.
std::string GenerarCodigoReal(std::size_t bytes, unsigned semilla = 1);

}  // namespace sangrix::bench
