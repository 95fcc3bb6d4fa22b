#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sangrix {

// Keeps what the write-back is about to replace, so that the run can be
// undone. Called once a file has been read and judged, before anything is
// written to it.
class Resguardo {
  public:
    virtual ~Resguardo() = default;

    // `original` is what `ruta` holds now, `nuevo` the bytes that will take
    // its place. Throws Fallo when the copy cannot be kept: then the file is
    // not written.
    virtual void Guardar(const std::string& ruta, std::string_view original,
                         std::initializer_list<std::string_view> nuevo) = 0;
};

}  // namespace sangrix
