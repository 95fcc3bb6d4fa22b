#pragma once

#include <QString>
#include <optional>
#include <system_error>

#include "project/Carpetas.h"

namespace sangrix {

// What a path names: `ruta` when it is an ordinary file; otherwise, when it
// names something that is no file (a folder, a pipe, a device) or cannot be
// named at all (too long), why not; both empty when it names nothing.
struct Hallazgo {
    QString ruta;
    std::error_code rechazo;
    // Whether `ruta`'s last name is a symbolic link, when the look that
    // found it told.
    std::optional<bool> enlace = {};
};

// The ordinary file that `relativa` ("/"-separated, ".." allowed) names below
// the absolute folder `base`, as a clean absolute path: the exact path when it
// names an ordinary file; otherwise the one path whose components taken from
// `relativa` match them when case is ignored, since the files come from a
// system that does not tell case apart. None when there is none, or more
// than one. Throws Fallo when the system cannot tell.
Hallazgo BuscarArchivo(const QString& base, const QString& relativa, Carpetas& carpetas);

// How many leading characters of the "/"-separated `ruta` are its root: 1
// for "/", and on Windows 3 for "C:/" and the whole "//server/share/"; 0 for
// a relative path.
qsizetype LargoDeRaiz(const QString& ruta);

// What `ruta` names, following links. Throws Fallo when the system cannot tell.
Hallazgo Examinar(const QString& ruta);

}  // namespace sangrix
