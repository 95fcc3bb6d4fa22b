#include "Veredicto.h"

namespace sangrix {

namespace {

// What closes a block, from the name it is opened with.
std::string CierreDe(const std::string& bloque) {
    if (bloque == "For") {
        return "Next";
    }
    if (bloque == "Do") {
        return "Loop";
    }
    if (bloque == "While") {
        return "Wend";
    }
    if (bloque == "#If") {
        return "#End If";
    }
    return "End " + bloque;
}

}  // namespace

std::string DescribirMotivo(const Veredicto& v) {
    switch (v.motivo) {
        case Motivo::Ninguno:
            return {};
        case Motivo::BajoCero:
            if (v.palabra.empty() || v.bloque.empty()) {
                return "la línea queda por debajo del nivel cero";
            }
            return v.palabra + " sin " + v.bloque + " abierto";
        case Motivo::BloqueEquivocado:
            return v.palabra + ", pero está abierto el " + v.bloque + " de la línea " +
                   std::to_string(v.lineaDelBloque);
        case Motivo::Desbalanceado:
            if (v.bloque.empty()) {
                return "los bloques no se cierran al final del archivo";
            }
            return v.bloque + " abierto en la línea " + std::to_string(v.linea) + " sin " +
                   CierreDe(v.bloque);
        case Motivo::SangriaExcesiva:
            return "la línea necesitaría más de 256 espacios delante";
        case Motivo::Desbordamiento:
            return "desbordamiento del nivel de indentación";
        case Motivo::AnchoNoRestable:
            return "el ancho de \"" + v.palabra + "\" no se puede restar";
        case Motivo::NoEsCodigoVb:
            return "no es código de Visual Basic 6 (no tiene la línea Attribute VB_Name)";
        case Motivo::SinPalabraDetras:
            return "\"" + v.palabra + "\" sin una palabra detrás";
        case Motivo::MemoriaInsuficiente:
            return "memoria insuficiente";
    }
    return {};
}

}  // namespace sangrix
