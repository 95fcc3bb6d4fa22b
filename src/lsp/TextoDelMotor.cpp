#include "TextoDelMotor.h"

#include "engine/Lineas.h"
#include "engine/Texto.h"

namespace sangrix::lsp {

namespace {

constexpr std::string_view kNombre = "attribute vb_name";
constexpr std::string_view kLineaDeNombre = "Attribute VB_Name = \"Sangrix\"";

bool EsLineaDeNombre(std::string_view linea) {
    const std::string_view recortada = texto::Recortar(linea);
    if (recortada.size() <= kNombre.size() ||
        !texto::EsPalabra(recortada.substr(0, kNombre.size()), kNombre)) {
        return false;
    }
    const char despues = recortada[kNombre.size()];
    return despues == ' ' || despues == '=';
}

}  // namespace

// The line is near the top of every file: the search stops there.
bool TieneNombreDeModulo(std::string_view bytes) {
    const std::string_view salto = TextoSalto(DetectarSalto(bytes));
    for (std::size_t inicio = 0; inicio <= bytes.size();) {
        const std::size_t fin = BuscarSalto(bytes, inicio, salto);
        if (EsLineaDeNombre(bytes.substr(
                inicio, fin == std::string_view::npos ? bytes.size() - inicio : fin - inicio))) {
            return true;
        }
        if (fin == std::string_view::npos) {
            return false;
        }
        inicio = fin + salto.size();
    }
    return false;
}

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
