#include "ReescribirArchivo.h"

#include "EscribirSobreLeido.h"
#include "FalloDelVeredicto.h"
#include "Juzgar.h"
#include "LeerArchivo.h"
#include "errors/FalloActual.h"
#include "errors/FalloDeArchivo.h"
#include "plataforma/Reemplazar.h"

namespace sangrix {

namespace {

void Escribir(const std::string& ruta, const ArchivoLeido& leido, std::string_view original,
              const TextoFormateado& formateado, const Reescritura& como,
              ResultadoReescritura& resultado) {
    if (como.resguardo != nullptr) {
        try {
            como.resguardo->Guardar(ruta, original, {formateado.texto});
        } catch (const Fallo& fallo) {
            resultado.alEscribir = true;
            resultado.desenlace = Desenlace::Fallido;
            resultado.fallo = fallo;
            return;
        }
    }
    const std::error_code error =
        EscribirSobreLeido(ruta, leido, {formateado.texto}, como.llamadas);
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
    // Kept before anything else can fail, for a caller that must give the
    // user's text back whatever happens.
    if (como.conservarTextos) {
        resultado.original = std::move(leido.contenido);
    }
    const std::string& original = como.conservarTextos ? resultado.original : leido.contenido;
    Juicio juicio = Juzgar(original, config);
    switch (juicio.desenlace) {
        case Desenlace::Fallido:
            resultado.veredicto = juicio.formateado.veredicto;
            resultado.fallo = FalloDelVeredicto(resultado.veredicto, ruta);
            resultado.desenlace = Desenlace::Fallido;
            break;
        case Desenlace::Rechazado:
            resultado.veredicto = juicio.formateado.veredicto;
            resultado.desenlace = Desenlace::Rechazado;
            break;
        case Desenlace::PorFormatear:
            if (!como.escribir) {
                resultado.desenlace = Desenlace::PorFormatear;
                break;
            }
            if (como.antesDeEscribir) {
                como.antesDeEscribir(ruta);
            }
            Escribir(ruta, leido, original, juicio.formateado, como, resultado);
            break;
        default:
            resultado.desenlace = juicio.desenlace;
            break;
    }
    if (como.conservarTextos) {
        resultado.formateado = std::move(juicio.formateado);
    }
}

}  // namespace

ResultadoReescritura ReescribirArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                       const Reescritura& como) {
    ResultadoReescritura resultado;
    try {
        Reescribir(ruta, config, como, resultado);
    } catch (...) {
        std::string original = std::move(resultado.original);
        resultado = ResultadoReescritura{};
        resultado.original = std::move(original);
        resultado.fallo = FalloActual("formatear el archivo " + ruta);
    }
    return resultado;
}

}  // namespace sangrix
