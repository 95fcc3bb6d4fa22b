#include "ObtenerIndentacion.h"

#include <array>
#include <limits>

#include "Fallo.h"
#include "Texto.h"

namespace sangrix {

namespace {

enum class Signo { Abre, Cierra };

struct Clave {
    std::string_view palabra;
    std::int32_t ConfigIndentacion::*ancho;
    Signo signo;
};

using C = ConfigIndentacion;

// Tested in this order.
constexpr std::array<Clave, 14> kTabla{{
    {"if", &C::If, Signo::Abre},
    {"sub", &C::SubFunction, Signo::Abre},
    {"function", &C::SubFunction, Signo::Abre},
    {"for", &C::For, Signo::Abre},
    {"next", &C::For, Signo::Cierra},
    {"do", &C::DoWhile, Signo::Abre},
    {"loop", &C::DoWhile, Signo::Cierra},
    {"type", &C::TypeEnum, Signo::Abre},
    {"select", &C::Select, Signo::Abre},
    {"while", &C::DoWhile, Signo::Abre},
    {"wend", &C::DoWhile, Signo::Cierra},
    {"enum", &C::TypeEnum, Signo::Abre},
    {"with", &C::With, Signo::Abre},
    {"property", &C::Property, Signo::Abre},
}};

}  // namespace

std::int32_t ObtenerIndentacion(std::string_view palabra, const ConfigIndentacion& config) {
    if (palabra.size() < 2 || palabra.size() > 8) {
        return 0;  // shorter or longer than every keyword
    }
    const char inicial = texto::MinusculaAscii(palabra[0]);
    for (const Clave& clave : kTabla) {
        if (clave.palabra[0] != inicial || !texto::EsPalabra(palabra, clave.palabra)) {
            continue;
        }
        const std::int32_t ancho = config.*clave.ancho;
        if (clave.signo == Signo::Abre) {
            return ancho;
        }
        if (ancho == std::numeric_limits<std::int32_t>::min()) {
            throw Fallo(numero_fallo::kDesbordamiento, "Desbordamiento: el ancho de \"" +
                                                           std::string(clave.palabra) +
                                                           "\" no se puede restar");
        }
        return -ancho;
    }
    return 0;
}

}  // namespace sangrix
