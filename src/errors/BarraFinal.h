#pragma once

#include <QString>

namespace sangrix {

// The separator to put between `ruta` and a file name: "" when the path
// already ends in "/", otherwise "/".
QString BarraFinal(const QString& ruta);

}  // namespace sangrix
