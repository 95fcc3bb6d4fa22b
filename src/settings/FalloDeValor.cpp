#include "FalloDeValor.h"

namespace sangrix {

Fallo FalloDeValor(const QString& clave, const QString& texto, const std::string& motivo) {
    return Fallo(numero_fallo::kTiposNoCoinciden, "El valor guardado de \"" + clave.toStdString() +
                                                      "\" " + motivo + ": \"" +
                                                      texto.toStdString() + "\"");
}

}  // namespace sangrix
