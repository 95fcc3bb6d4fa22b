#include "FormatearArchivo.h"

#include "FalloDelVeredicto.h"

namespace sangrix {

ResultadoReescritura FormatearArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                      Avisos& avisos, const Reescritura& como) {
    ResultadoReescritura resultado = ReescribirArchivo(ruta, config, como);
    if (resultado.desenlace == Desenlace::Rechazado) {
        const std::string rechazo = TextoDelRechazo(resultado.veredicto, ruta);
        avisos.SetLog(rechazo);
        avisos.AnotarError(Lugar::FormatearArchivo, Fallo(numero_fallo::kLlamadaNoValida, rechazo));
    }
    const bool sigue = resultado.desenlace == Desenlace::Desaparecido ||
                       (resultado.desenlace == Desenlace::Fallido && !resultado.alEscribir);
    if (sigue) {
        avisos.SetLog(resultado.fallo->Descripcion());
        avisos.MostrarError(Lugar::FormatearArchivo, "", *resultado.fallo);
    }
    return resultado;
}

}  // namespace sangrix
