#include "NombreTemporal.h"

#include <random>
#include <string_view>

#include "Reemplazar.h"

namespace sangrix::plataforma {

namespace {

constexpr std::string_view kLetras =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLetrasAlAzar = 6;

}  // namespace

std::string NombreTemporal(const std::string& nombre, std::size_t largoMaximo) {
    thread_local std::mt19937 azar{std::random_device{}()};
    const std::size_t sitio = largoMaximo - 1 - kFinTemporal.size() - kLetrasAlAzar;
    std::string temporal = "." + nombre.substr(0, sitio) + std::string(kFinTemporal);
    std::uniform_int_distribution<std::size_t> letra(0, kLetras.size() - 1);
    for (std::size_t i = 0; i < kLetrasAlAzar; ++i) {
        temporal += kLetras[letra(azar)];
    }
    return temporal;
}

bool EsNombreTemporal(std::string_view nombre) noexcept {
    const std::size_t fin = nombre.rfind(kFinTemporal);
    return nombre.starts_with('.') && fin != std::string_view::npos &&
           nombre.size() - fin - kFinTemporal.size() == kLetrasAlAzar;
}

}  // namespace sangrix::plataforma
