#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "plataforma/Leer.h"

namespace sangrix::plataforma {

// One name in a folder, and what it names.
struct EntradaDeCarpeta {
    std::string nombre;  // in the form the system's paths take (UTF-8 on Windows)
    // What the name leads to, links followed; Otro when that cannot be told
    // (a link that leads nowhere).
    TipoDeArchivo tipo = TipoDeArchivo::Otro;
    bool enlace = false;  // a symbolic link, or on Windows a junction
    // Marked hidden or as the system's own (Windows' attributes); a POSIX
    // system marks none, its hidden names begin with a dot.
    bool oculta = false;
};

// The names in the folder `ruta` ("." and ".." left out), in no set order;
// an error when it cannot be read whole, so that nobody takes a folder it
// may not open for an empty one.
std::error_code LeerCarpeta(const std::string& ruta, std::vector<EntradaDeCarpeta>& entradas);

}  // namespace sangrix::plataforma
