#include "DestinoReal.h"

#include "TiposDeMiembro.h"
#include "errors/CitarNombre.h"
#include "plataforma/Rutas.h"

namespace sangrix {

DestinoReal SeguirEnlaces(const std::string& ruta) {
    DestinoReal destino;
    destino.error = plataforma::RutaReal(ruta, destino.ruta);
    destino.esMiembro = !destino.error && EsMiembro(destino.ruta);
    return destino;
}

std::string MotivoDelDestino(const DestinoReal& destino, std::string_view que) {
    return "es un enlace a " + CitarNombre(destino.ruta) + ", que " + std::string(que);
}

bool EstaDentro(const std::string& ruta, const std::string& carpeta) {
#ifdef _WIN32
    constexpr std::string_view kSeparadores = "\\/";
#else
    constexpr std::string_view kSeparadores = "/";
#endif
    if (!ruta.starts_with(carpeta)) {
        return false;
    }
    // "/src/App" holds "/src/App/x.bas", not "/src/AppViejo/x.bas"; the
    // root "/" holds everything.
    return ruta.size() == carpeta.size() ||
           (!carpeta.empty() && kSeparadores.find(carpeta.back()) != std::string_view::npos) ||
           kSeparadores.find(ruta[carpeta.size()]) != std::string_view::npos;
}

}  // namespace sangrix
