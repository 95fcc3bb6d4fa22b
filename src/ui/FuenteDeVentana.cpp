#include "FuenteDeVentana.h"

#include <QStringList>

namespace sangrix {

QFont FuenteDeVentana(const QFont& base) {
    QFont fuente = base;
    fuente.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setPointSize(8);
    return fuente;
}

}  // namespace sangrix
