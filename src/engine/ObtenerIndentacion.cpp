#include "ObtenerIndentacion.h"

#include <limits>
#include "Detencion.h"

namespace sangrix {

namespace {

std::int32_t Cierre(std::int32_t ancho, const char* palabra) {
    if (ancho == std::numeric_limits<std::int32_t>::min()) {
        throw Detencion({Motivo::AnchoNoRestable, 0, palabra, {}});
    }
    return -ancho;
}

}  // namespace

std::int32_t AnchoDe(Clave clave, const ConfigIndentacion& config) {
    switch (clave) {
        case Clave::If:
            return config.If;
        case Clave::Sub:
        case Clave::Function:
            return config.SubFunction;
        case Clave::For:
            return config.For;
        case Clave::Next:
            return Cierre(config.For, "next");
        case Clave::Do:
        case Clave::While:
            return config.DoWhile;
        case Clave::Loop:
            return Cierre(config.DoWhile, "loop");
        case Clave::Wend:
            return Cierre(config.DoWhile, "wend");
        case Clave::Type:
        case Clave::Enum:
            return config.TypeEnum;
        case Clave::Select:
            return config.Select;
        case Clave::With:
            return config.With;
        case Clave::Property:
            return config.Property;
        default:
            return 0;
    }
}

std::int32_t ObtenerIndentacion(std::string_view palabra, const ConfigIndentacion& config) {
    return AnchoDe(ClasificarPalabra(palabra), config);
}

}  // namespace sangrix
