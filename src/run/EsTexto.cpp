#include "EsTexto.h"

#include <cstring>

#include "errors/FalloDeArchivo.h"
#include "plataforma/ErrorDeArchivo.h"

namespace sangrix {

void ComprobarTexto(std::string_view contenido, std::size_t limite, const std::string& nombre) {
    if (contenido.size() > limite) {
        throw FalloDeArchivo(plataforma::ErrorDeArchivo::DemasiadoGrande, "leer", nombre);
    }
    if (std::memchr(contenido.data(), '\0', contenido.size()) != nullptr) {
        throw FalloDeArchivo(plataforma::ErrorDeArchivo::Binario, "leer", nombre);
    }
}

}  // namespace sangrix
