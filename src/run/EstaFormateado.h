#pragma once

#include <string_view>

#include "engine/ConfigIndentacion.h"
#include "engine/FormatearTexto.h"

namespace sangrix {

// True when `contenido` is what the write-back of `formateado` puts in the
// file: its text and one line break of its kind.
bool EsLoQueSeEscribiria(std::string_view contenido, const TextoFormateado& formateado);

// True when `original`, whose formatting with `config` is the valid
// `formateado`, is already a file as Sangrix writes it: the write-back of
// some text gives exactly these bytes. Writing a file back is never a fixed
// point (the line break added after the engine's text and the blank line put
// before routines are undone by formatting it again), so "would change" alone
// would find every file changed on every run. The texts tried are the file
// itself, its formatting (so both forms a formatted file alternates between
// count), and the engine's text of the file without its last line break (a
// file first written from one that had no final break).
bool EstaFormateado(std::string_view original, const TextoFormateado& formateado,
                    const ConfigIndentacion& config);

}  // namespace sangrix
