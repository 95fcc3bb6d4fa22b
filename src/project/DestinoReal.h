#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "project/TiposDeMiembro.h"

namespace sangrix {

// Where a member path really leads once its symbolic links (a chain of them
// included, and on Windows junctions) are followed: a file is judged by its
// final target, whatever the name of the path that leads to it.
struct DestinoReal {
    std::string ruta;        // the target's absolute path, in the system's bytes
    std::error_code error;   // why the path could not be followed (it names nothing)
    bool esMiembro = false;  // the target's own name has a member extension
};

// The target of `ruta` (in the system's bytes).
DestinoReal SeguirEnlaces(const std::string& ruta);

// Why a path whose target has no member extension is refused, naming the
// target: "es un enlace a /home/ana/.bashrc, que no es un archivo miembro...",
// or, with `que`, what else its target is not.
std::string MotivoDelDestino(const DestinoReal& destino, std::string_view que = kNoEsMiembro);

// True when the absolute path `ruta` lies in the folder `carpeta` or below it.
bool EstaDentro(const std::string& ruta, const std::string& carpeta);

}  // namespace sangrix
