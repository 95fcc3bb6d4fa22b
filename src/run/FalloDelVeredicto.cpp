#include "FalloDelVeredicto.h"

namespace sangrix {

Fallo FalloDelVeredicto(const Veredicto& v, const std::string& ruta) {
    using namespace numero_fallo;
    const std::string lugar = " en la línea " + std::to_string(v.linea) + " del archivo " + ruta;
    switch (v.motivo) {
        case Motivo::Desbordamiento:
            return Fallo(kDesbordamiento, "Desbordamiento del nivel de indentación" + lugar);
        case Motivo::AnchoNoRestable:
            return Fallo(kDesbordamiento, "Desbordamiento: el ancho de \"" + v.palabra +
                                              "\" no se puede restar" + lugar);
        case Motivo::SinPalabraDetras:
            return Fallo(kSubindiceFueraDeRango,
                         "\"" + v.palabra + "\" sin una palabra detrás" + lugar);
        case Motivo::MemoriaInsuficiente:
            if (v.linea == 0) {
                return Fallo(kMemoriaInsuficiente,
                             "Memoria insuficiente para formatear el archivo " + ruta);
            }
            return Fallo(kMemoriaInsuficiente,
                         "Memoria insuficiente: el texto formateado no cabe en memoria" + lugar);
        default:
            return Fallo(kLlamadaNoValida, DescribirMotivo(v) + lugar);
    }
}

std::string TextoDelRechazo(const Veredicto& veredicto, const std::string& ruta) {
    // Blocks left open are told by the line that opened them already.
    const bool nombraLaLinea =
        veredicto.motivo == Motivo::Desbalanceado && !veredicto.bloque.empty();
    const bool sinLinea = nombraLaLinea || veredicto.linea == 0;
    return "No se formateó el archivo " + ruta + ": " +
           (sinLinea ? "" : "línea " + std::to_string(veredicto.linea) + ": ") +
           DescribirMotivo(veredicto);
}

std::string RechazoParaCompilador(const Veredicto& veredicto, const std::string& ruta) {
    if (veredicto.linea == 0) {
        return ruta + ": " + DescribirMotivo(veredicto);
    }
    return ruta + ":" + std::to_string(veredicto.linea) + ": " + DescribirMotivo(veredicto);
}

}  // namespace sangrix
