#include "FalloDelVeredicto.h"

namespace sangrix {

Fallo FalloDelVeredicto(const Veredicto& v, const std::string& ruta) {
    using namespace numero_fallo;
    if (v.motivo == Motivo::MemoriaInsuficiente && v.linea == 0) {
        return Fallo(kMemoriaInsuficiente,
                     "Memoria insuficiente para formatear el archivo " + ruta);
    }
    const std::string donde = RechazoParaCompilador(v, ruta);
    switch (v.motivo) {
        case Motivo::Desbordamiento:
        case Motivo::AnchoNoRestable:
            return Fallo(kDesbordamiento, donde);
        case Motivo::SinPalabraDetras:
            return Fallo(kSubindiceFueraDeRango, donde);
        case Motivo::MemoriaInsuficiente:
            return Fallo(kMemoriaInsuficiente, donde);
        default:
            return Fallo(kLlamadaNoValida, donde);
    }
}

std::string TextoDelRechazo(const Veredicto& veredicto, const std::string& ruta) {
    return "No se formateó el archivo " + RechazoParaCompilador(veredicto, ruta);
}

// "RUTA:LÍNEA: motivo", as compilers write it, so that editors and CI link
// it to the line; "RUTA: motivo" where no line is to blame.
std::string RechazoParaCompilador(const Veredicto& veredicto, const std::string& ruta) {
    if (veredicto.linea == 0) {
        return ruta + ": " + DescribirMotivo(veredicto);
    }
    return ruta + ":" + std::to_string(veredicto.linea) + ": " + DescribirMotivo(veredicto);
}

}  // namespace sangrix
