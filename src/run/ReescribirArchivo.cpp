#include "ReescribirArchivo.h"

#include "FalloDelVeredicto.h"
#include "LeerArchivo.h"
#include "errors/FalloActual.h"
#include "errors/FalloDeArchivo.h"
#include "plataforma/Reemplazar.h"

namespace sangrix {

namespace {

bool EsLoQueSeEscribe(std::string_view original, const TextoFormateado& formateado) {
    const std::string_view salto = TextoSalto(formateado.salto);
    return original.size() == formateado.texto.size() + salto.size() &&
           original.starts_with(formateado.texto) && original.ends_with(salto);
}

void Escribir(const std::string& ruta, const ArchivoLeido& leido, const TextoFormateado& formateado,
              const Reescritura& como, ResultadoReescritura& resultado) {
    const std::error_code error = plataforma::ReemplazarArchivo(
        ruta, leido.descriptor, leido.estado, {formateado.texto, TextoSalto(formateado.salto)},
        como.llamadas);
    if (!error) {
        resultado.desenlace = Desenlace::Escrito;
        return;
    }
    resultado.alEscribir = true;
    // A file removed since it was read is not created again.
    resultado.desenlace = error == plataforma::ErrorDeArchivo::Desaparecido
                              ? Desenlace::Desaparecido
                              : Desenlace::Fallido;
    resultado.fallo = FalloDeArchivo(error, "escribir", ruta);
}

void Reescribir(const std::string& ruta, const ConfigIndentacion& config, const Reescritura& como,
                ResultadoReescritura& resultado) {
    ArchivoLeido leido = AbrirYLeer(ruta, kTamanoMaximoTexto);
    TextoFormateado formateado = FormatearTexto(leido.contenido, config);
    const Veredicto& veredicto = formateado.veredicto;
    if (EsFallo(veredicto)) {
        throw FalloDelVeredicto(veredicto, ruta);
    }
    if (!Escribible(veredicto)) {
        resultado.desenlace = Desenlace::Rechazado;
        resultado.veredicto = veredicto;
    } else if (como.yaFormateado ? como.yaFormateado(leido.contenido, formateado)
                                 : EsLoQueSeEscribe(leido.contenido, formateado)) {
        resultado.desenlace = Desenlace::SinCambios;
    } else if (!como.escribir) {
        resultado.desenlace = Desenlace::PorFormatear;
    } else {
        if (como.antesDeEscribir) {
            como.antesDeEscribir(ruta);
        }
        Escribir(ruta, leido, formateado, como, resultado);
    }
    if (como.conservarTextos) {
        resultado.original = std::move(leido.contenido);
        resultado.formateado = std::move(formateado);
    }
}

}  // namespace

ResultadoReescritura ReescribirArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                       const Reescritura& como) {
    ResultadoReescritura resultado;
    try {
        Reescribir(ruta, config, como, resultado);
    } catch (...) {
        resultado = ResultadoReescritura{};
        resultado.fallo = FalloActual("formatear el archivo " + ruta);
    }
    return resultado;
}

}  // namespace sangrix
