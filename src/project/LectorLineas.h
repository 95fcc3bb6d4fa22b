#pragma once

#include <QString>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "plataforma/Descriptor.h"

namespace sangrix {

// Reads a text file line by line, a few kilobytes at a time, so that a file
// of any size costs no more than its longest line kept. A line ends at LF,
// with or without a CR before it; a CR elsewhere is an ordinary character.
// The text after the last break is a line when not empty.
class LectorLineas {
  public:
    // Opens the regular file at `ruta`; anything else (a folder, a pipe, a
    // device) is refused without waiting on it. Of a line longer than
    // `largoMaximo` bytes only that many are kept, the rest read past.
    // Throws Fallo with the reason when it cannot be opened.
    explicit LectorLineas(const QString& ruta,
                          std::size_t largoMaximo = std::numeric_limits<std::size_t>::max());

    // Puts the next line, without its break, in `linea`; false at the end of
    // the file. Throws Fallo when the file cannot be read.
    bool Siguiente(std::string& linea);

    // Whether the last line given was longer than what was kept of it.
    bool Cortada() const { return cortada_; }

  private:
    bool Rellenar();
    void Anadir(std::string& linea, const char* desde, std::size_t cuantos);

    std::string ruta_;  // UTF-8, for the failures' descriptions
    std::size_t largoMaximo_;
    plataforma::Descriptor archivo_;
    std::vector<char> bufer_;
    std::size_t inicio_ = 0;
    std::size_t fin_ = 0;
    bool cortada_ = false;
};

}  // namespace sangrix
