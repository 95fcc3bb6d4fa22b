#include "Juzgar.h"

#include "EstaFormateado.h"

namespace sangrix {

namespace {

Desenlace DesenlaceDe(std::string_view original, const TextoFormateado& formateado,
                      const ConfigIndentacion& config) {
    if (EsFallo(formateado.veredicto)) {
        return Desenlace::Fallido;
    }
    if (!Escribible(formateado.veredicto)) {
        return Desenlace::Rechazado;
    }
    if (EstaFormateado(original, formateado, config)) {
        return Desenlace::SinCambios;
    }
    return Desenlace::PorFormatear;
}

}  // namespace

Juicio Juzgar(std::string_view original, const ConfigIndentacion& config) {
    Juicio juicio;
    juicio.formateado = FormatearTexto(original, config);
    juicio.desenlace = DesenlaceDe(original, juicio.formateado, config);
    return juicio;
}

}  // namespace sangrix
