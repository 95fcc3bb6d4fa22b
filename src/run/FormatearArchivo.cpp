#include "FormatearArchivo.h"

namespace sangrix {

ResultadoReescritura FormatearArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                      Avisos& avisos, const Reescritura& como) {
    ResultadoReescritura resultado = ReescribirArchivo(ruta, config, como);
    if (resultado.desenlace == Desenlace::Rechazado &&
        resultado.veredicto.motivo == Motivo::Desbalanceado) {
        avisos.SetLog("No se formateó el archivo " + ruta);
    }
    if (resultado.desenlace == Desenlace::Fallido && !resultado.alEscribir) {
        avisos.MostrarError(Lugar::FormatearArchivo, "", *resultado.fallo);
    }
    return resultado;
}

}  // namespace sangrix
