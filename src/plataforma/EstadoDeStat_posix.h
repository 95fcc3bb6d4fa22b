#pragma once

#include <sys/stat.h>

#include "plataforma/Leer.h"

namespace sangrix::plataforma {

// What the system's own record of a file tells, as the program keeps it.
EstadoArchivo EstadoDeStat(const struct stat& st) noexcept;

}  // namespace sangrix::plataforma
