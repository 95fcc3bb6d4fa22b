#pragma once

#include <QString>
#include <optional>

#include "engine/ConfigIndentacion.h"

namespace sangrix::lsp {

// Where the server takes each document's settings from: as the command line
// finds them for a file at that path.
class FuenteDeConfiguracion {
  public:
    virtual ~FuenteDeConfiguracion() = default;

    // The settings of a file at `ruta` (or of the files in the folder
    // `ruta`); without a path, the user's alone. Read again on every call,
    // so that a .sangrix.ini changed meanwhile counts at once. Throws Fallo
    // when a source cannot be read or holds a value that cannot be used.
    virtual ConfigIndentacion Para(const std::optional<QString>& ruta) = 0;
};

}  // namespace sangrix::lsp
