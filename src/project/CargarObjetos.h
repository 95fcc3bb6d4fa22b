#pragma once

#include <QString>

#include "errors/Avisos.h"
#include "project/ListaArchivos.h"

namespace sangrix {

// Reads the project file at `rutaProyecto` and fills `lista` with the full
// paths of its members of kind `tipo` ("< Todo >": of every kind), one entry
// per member line, an empty entry for a member found nowhere. A line that
// names no member file (another extension, a folder, a pipe, a device, a
// path too long) is refused through the list, with the reason, and never
// read. A project with no member line at all (of any kind) is told to the
// list (SinMiembros), so that a file that is no project, or in an encoding
// not read, does not pass for an empty one. Lines may end at LF, CR LF or
// CR, and the file be in UTF-16 with its byte-order mark. Guards itself:
// a failure is reported through `avisos` and ends the listing. When the file
// cannot be opened the list keeps its entries; a failure later keeps the
// entries added so far.
void CargarObjetos(const QString& tipo, const QString& rutaProyecto, ListaArchivos& lista,
                   Avisos& avisos);

}  // namespace sangrix
