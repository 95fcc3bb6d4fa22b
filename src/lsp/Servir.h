#pragma once

#include <chrono>
#include <istream>
#include <ostream>

#include "FuenteDeConfiguracion.h"
#include "Servidor.h"

namespace sangrix::lsp {

// Serves the language server protocol to the client at the other end of
// `entrada` and `salida` (a program's standard input and output), until it
// sends exit or its stream ends; gives the program's exit status. Messages
// are read as they come, on a thread of their own, so that diagnostics go
// out once the client has stopped changing a document for `espera`, however
// long it then waits to send anything.
int Servir(std::istream& entrada, std::ostream& salida, FuenteDeConfiguracion& fuente,
           std::chrono::milliseconds espera = kEsperaDeAvisos);

}  // namespace sangrix::lsp
