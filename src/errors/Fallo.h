#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace sangrix {

// The failure numbers follow the run-time error numbers that Visual Basic
// programmers already know from their own tools.
namespace numero_fallo {
inline constexpr std::int32_t kLlamadaNoValida = 5;
inline constexpr std::int32_t kDesbordamiento = 6;
inline constexpr std::int32_t kMemoriaInsuficiente = 7;
inline constexpr std::int32_t kSubindiceFueraDeRango = 9;
inline constexpr std::int32_t kTiposNoCoinciden = 13;
inline constexpr std::int32_t kArchivoNoEncontrado = 53;
inline constexpr std::int32_t kErrorEntradaSalida = 57;
inline constexpr std::int32_t kDiscoLleno = 61;
inline constexpr std::int32_t kDemasiadosArchivos = 67;
inline constexpr std::int32_t kPermisoDenegado = 70;
inline constexpr std::int32_t kErrorAccesoRuta = 75;
}  // namespace numero_fallo

inline constexpr const char* kOrigenPropio = "Sangrix";

// The one failure type of the program: a number, what raised it and a
// one-line description for the user. Only guarded routines catch it.
class Fallo : public std::exception {
  public:
    Fallo(std::int32_t numero, std::string descripcion, std::string origen = kOrigenPropio);

    std::int32_t Numero() const noexcept { return numero_; }
    const std::string& Origen() const noexcept { return origen_; }
    const std::string& Descripcion() const noexcept { return descripcion_; }
    const char* what() const noexcept override { return descripcion_.c_str(); }

  private:
    std::int32_t numero_;
    std::string origen_;
    std::string descripcion_;
};

}  // namespace sangrix
