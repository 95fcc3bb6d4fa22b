#pragma once

#include <cstddef>
#include <string>

namespace sangrix {

// Makes `texto` `largo` bytes long, keeping what it holds up to there, but
// without writing the bytes it gains: they are to be written over before
// they are read, so zeroing them first would be a pass over the memory for
// nothing. Where the standard library cannot leave them so, they are
// zeroed. (The platform layer has its own, for the bytes it reads: the
// engine uses no other layer.) Throws std::bad_alloc.
void AlargarSinRellenar(std::string& texto, std::size_t largo);

}  // namespace sangrix
