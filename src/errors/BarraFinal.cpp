#include "BarraFinal.h"

namespace sangrix {

QString BarraFinal(const QString& ruta) {
    return ruta.endsWith(u'/') ? QString() : QStringLiteral("/");
}

}  // namespace sangrix
