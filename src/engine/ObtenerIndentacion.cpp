#include "ObtenerIndentacion.h"

#include <limits>

#include "Detencion.h"

namespace sangrix {

std::int32_t AnchoDe(Clave clave, const ConfigIndentacion& config) {
    const Palabra& palabra = PalabraDe(clave);
    if (palabra.ancho == nullptr) {
        return 0;
    }
    const std::int32_t ancho = config.*palabra.ancho;
    if (!palabra.resta) {
        return ancho;
    }
    if (ancho == std::numeric_limits<std::int32_t>::min()) {
        throw Detencion({Motivo::AnchoNoRestable, 0, std::string(palabra.minusculas), {}});
    }
    return -ancho;
}

std::int32_t ObtenerIndentacion(std::string_view palabra, const ConfigIndentacion& config) {
    return AnchoDe(ClasificarPalabra(palabra), config);
}

}  // namespace sangrix
