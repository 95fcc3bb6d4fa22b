#include "LeerEntero.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/Texto.h"

namespace sangrix {

namespace {

bool SonCifras(std::string_view texto) {
    return !texto.empty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

EnteroLeido LeerEntero(std::string_view texto) {
    const std::string_view numero = texto::Recortar(texto);
    const bool conSigno = !numero.empty() && (numero.front() == '+' || numero.front() == '-');
    if (!SonCifras(conSigno ? numero.substr(1) : numero)) {
        return {Lectura::NoEsEntero};
    }

    // from_chars takes a minus sign but not a plus sign.
    const std::string_view aConvertir = numero.front() == '+' ? numero.substr(1) : numero;
    std::int32_t valor = 0;
    const auto [fin, error] =
        std::from_chars(aConvertir.data(), aConvertir.data() + aConvertir.size(), valor);
    if (error == std::errc::result_out_of_range) {
        return {Lectura::FueraDeRango};
    }
    if (error != std::errc{} || fin != aConvertir.data() + aConvertir.size()) {
        return {Lectura::NoEsEntero};
    }
    return {Lectura::Entero, valor};
}

}  // namespace sangrix
