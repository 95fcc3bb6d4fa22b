#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "plataforma/Reemplazar.h"
#include "run/LeerArchivo.h"

namespace sangrix {

// Puts `partes` in place of the member file `ruta`, as it was when it was
// read into `leido`: whole or not at all, keeping its metadata, and only
// while `ruta` still names the file read in the state it was read in. The
// one write-back of a run and of its undoing.
std::error_code EscribirSobreLeido(const std::string& ruta, const ArchivoLeido& leido,
                                   std::initializer_list<std::string_view> partes,
                                   const plataforma::LlamadasDeReemplazo& llamadas);

}  // namespace sangrix
