#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "plataforma/Descriptor.h"
#include "plataforma/Leer.h"

namespace sangrix {

// What EstadoDeRuta told of a path a moment ago, or why it failed; and
// whether its last name is a symbolic link, when that was found out too.
struct RutaVista {
    plataforma::EstadoArchivo estado;
    std::error_code error;
    std::optional<bool> enlace;
};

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
// With `vista`, the path is not looked up again. The bytes go into the
// memory of `lugar`.
ArchivoLeido AbrirYLeer(const std::string& ruta, std::size_t limite,
                        const RutaVista* vista = nullptr, std::string lugar = {});

}  // namespace sangrix
