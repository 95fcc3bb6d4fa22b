#include "EscribirSobreLeido.h"

namespace sangrix {

std::error_code EscribirSobreLeido(const std::string& ruta, const ArchivoLeido& leido,
                                   std::initializer_list<std::string_view> partes,
                                   const plataforma::LlamadasDeReemplazo& llamadas) {
    return plataforma::ReemplazarArchivo(ruta, leido.descriptor, leido.estado, partes, llamadas);
}

}  // namespace sangrix
