#pragma once

#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/Descriptor.h"

namespace sangrix {

// Reads a text file line by line, a few kilobytes at a time, so that a file
// of any size costs no more than its longest line kept. A line ends at LF,
// at CR LF or at a CR alone (as files saved by old Mac editors have them).
// The text after the last break is a line when not empty. A byte-order mark
// at the start tells the text's encoding: UTF-8's is dropped, and text in
// UTF-16 (either byte order) is given as UTF-8; without one the bytes are
// given as they are.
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
    std::size_t Leer(char* destino, std::size_t cuantos);
    void LeerMarca();
    void Anadir(std::string& linea, const char* desde, std::size_t cuantos);

    std::string ruta_;  // UTF-8, for the failures' descriptions
    std::size_t largoMaximo_;
    plataforma::Descriptor archivo_;
    std::optional<QStringDecoder> desdeUtf16_;  // set by a UTF-16 byte-order mark
    QString mitadDelPar_;      // a surrogate pair's first half, the last of a block
    std::vector<char> crudo_;  // the bytes read, before they are decoded
    std::vector<char> bufer_;  // the text to split, as UTF-8 or the file's bytes
    std::size_t inicio_ = 0;
    std::size_t fin_ = 0;
    bool alPrincipio_ = true;
    bool saltarLf_ = false;  // the last line ended at a CR: a LF right after is its break too
    bool cortada_ = false;
};

}  // namespace sangrix
