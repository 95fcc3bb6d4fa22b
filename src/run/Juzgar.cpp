#include "Juzgar.h"

#include "EsCodigoVb.h"
#include "EstaFormateado.h"

namespace sangrix {

namespace {

Desenlace DesenlaceDe(std::string_view original, const TextoFormateado& formateado) {
    if (EsFallo(formateado.veredicto)) {
        return Desenlace::Fallido;
    }
    if (!Escribible(formateado.veredicto)) {
        return Desenlace::Rechazado;
    }
    if (EstaFormateado(original, formateado)) {
        return Desenlace::SinCambios;
    }
    return Desenlace::PorFormatear;
}

}  // namespace

Juicio Juzgar(std::string_view original, const ConfigIndentacion& config) {
    Juicio juicio;
    if (!EsCodigoVb(original)) {
        juicio.desenlace = Desenlace::Rechazado;
        juicio.formateado.veredicto.motivo = Motivo::NoEsCodigoVb;
        return juicio;
    }
    juicio.formateado = FormatearTexto(original, config);
    juicio.desenlace = DesenlaceDe(original, juicio.formateado);
    return juicio;
}

}  // namespace sangrix
