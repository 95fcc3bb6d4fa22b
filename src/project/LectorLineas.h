#pragma once

#include <QString>
#include <string>
#include <vector>

namespace sangrix {

// Reads a text file line by line, a few kilobytes at a time, so that a file
// of any size or with very long lines costs no more than its longest line.
// A line ends at LF, with or without a CR before it; a CR elsewhere is an
// ordinary character. The text after the last break is a line when not empty.
class LectorLineas {
  public:
    // Opens the file; throws Fallo with the system's reason when it cannot.
    explicit LectorLineas(const QString& ruta);
    ~LectorLineas();
    LectorLineas(const LectorLineas&) = delete;
    LectorLineas& operator=(const LectorLineas&) = delete;

    // Puts the next line, without its break, in `linea`; false at the end of
    // the file. Throws Fallo when the file cannot be read.
    bool Siguiente(std::string& linea);

  private:
    bool Rellenar();
    void Anadir(std::string& linea, const char* desde, std::size_t cuantos) const;

    std::string ruta_;  // UTF-8, for the failures' descriptions
    int fd_ = -1;
    std::vector<char> bufer_;
    std::size_t inicio_ = 0;
    std::size_t fin_ = 0;
};

}  // namespace sangrix
