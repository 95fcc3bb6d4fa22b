#pragma once

#include <QFont>

namespace sangrix {

// The font that the windows' places and sizes in twips are measured for:
// 8 points with the widths of Arial (Liberation Sans or Arimo where Arial is
// not installed). A larger desktop font would cut the texts off.
QFont FuenteDeVentana(const QFont& base);

}  // namespace sangrix
