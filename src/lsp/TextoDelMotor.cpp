#include "TextoDelMotor.h"

#include "engine/Lineas.h"

namespace sangrix::lsp {

namespace {

constexpr std::string_view kLineaDeNombre = "Attribute VB_Name = \"Sangrix\"";

}  // namespace

TextoDelMotor ParaElMotor(std::string_view bytes, bool conNombre) {
    TextoDelMotor motor;
    if (conNombre) {
        motor.texto = std::string(bytes);
        return motor;
    }
    motor.texto = std::string(kLineaDeNombre);
    motor.texto += TextoSalto(DetectarSalto(bytes));
    motor.prefijo = motor.texto.size();
    motor.lineasDelPrefijo = 1;
    motor.texto += bytes;
    return motor;
}

std::vector<std::size_t> InicioDeLineas(std::string_view texto) {
    std::vector<std::size_t> inicios;
    ParaCadaLinea(texto, TextoSalto(DetectarSalto(texto)), [&](std::string_view linea) {
        inicios.push_back(static_cast<std::size_t>(linea.data() - texto.data()));
    });
    return inicios;
}

}  // namespace sangrix::lsp
