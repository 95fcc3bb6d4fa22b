#pragma once

#include <cstddef>
#include <string>

namespace sangrix {

// The memory a thread keeps from one file to the next: the bytes it read
// and the engine's text of them. A run over many files takes it once a
// thread, not once a file (which the system would zero and fault in anew
// each time).
struct EspacioDeTrabajo {
    std::string leido;
    std::string formateado;
};

// More than this is not kept between files: a thread that met one huge file
// would otherwise hold its memory to the end of the run.
inline constexpr std::size_t kEspacioQueSeGuarda = 16u * 1024 * 1024;

// Gives `texto`'s memory back to `lugar` for the next file, unless it is
// larger than is kept.
inline void Devolver(std::string& lugar, std::string&& texto) {
    if (texto.capacity() <= kEspacioQueSeGuarda) {
        lugar = std::move(texto);
    }
}

}  // namespace sangrix
