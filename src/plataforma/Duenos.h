#pragma once

#include "plataforma/Leer.h"

namespace sangrix::plataforma {

// Who else than the user running the program may have put a file or a
// folder where it is, or changed it: on Windows, whose files have no such
// owner and mode here, nobody.

// Owned by another user than the one running the program and root.
bool EsDeOtroUsuario(const EstadoArchivo& estado) noexcept;

// Any user of the machine may write it (a shared temporary folder).
bool OtrosPuedenEscribir(const EstadoArchivo& estado) noexcept;

}  // namespace sangrix::plataforma
