#pragma once

#include <string>

#include "plataforma/Descriptor.h"
#include "plataforma/Leer.h"

namespace sangrix {

// A member file read whole, still open, as it was when read.
struct ArchivoLeido {
    plataforma::Descriptor descriptor;
    plataforma::EstadoArchivo estado;
    std::string contenido;
};

// Reads the regular text file at `ruta` whole, one character per byte.
// Anything but a regular file is refused without being read (nor waited on),
// as is a file larger than `limite` before its bytes are kept, a file
// holding a NUL byte, which is no text, and a symbolic link whose final
// target is no member file. Throws Fallo naming the file with the reason.
ArchivoLeido AbrirYLeer(const std::string& ruta, std::size_t limite);

}  // namespace sangrix
