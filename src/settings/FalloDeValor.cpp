#include "FalloDeValor.h"

namespace sangrix {

namespace {

constexpr qsizetype kCaracteresCitados = 40;

}  // namespace

// A text changed outside the program may be of any length; the report shows
// its start, enough to find it, and stays one line of a readable size.
QString Cita(const QString& texto) {
    if (texto.size() <= kCaracteresCitados) {
        return texto;
    }
    return texto.first(kCaracteresCitados) + QStringLiteral("…");
}

Fallo FalloDeValor(const QString& clave, const QString& texto, const std::string& motivo) {
    return Fallo(numero_fallo::kTiposNoCoinciden, "El valor guardado de \"" + clave.toStdString() +
                                                      "\" " + motivo + ": \"" +
                                                      Cita(texto).toStdString() + "\"");
}

}  // namespace sangrix
