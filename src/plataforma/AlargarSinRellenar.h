#pragma once

#include <cstddef>
#include <string>

namespace sangrix::plataforma {

// Makes `texto` `largo` bytes long, keeping what it holds up to there, but
// without writing the bytes it gains: they are to be written over whole (by
// a reading, say) before they are read, so zeroing them first would be a
// pass over the memory for nothing. Where the standard library cannot leave
// them so, they are zeroed. Throws std::bad_alloc.
void AlargarSinRellenar(std::string& texto, std::size_t largo);

}  // namespace sangrix::plataforma
