#include "Twips.h"

#include <QPaintDevice>
#include <QtMath>

namespace sangrix {

namespace {

int Pixeles(int twips, int puntosPorPulgada) {
    return qRound(static_cast<double>(twips) * puntosPorPulgada / kTwipsPorPulgada);
}

}  // namespace

QSize EnPixeles(const TamanoTwips& tamano, const QPaintDevice& dispositivo) {
    return {Pixeles(tamano.ancho, dispositivo.logicalDpiX()),
            Pixeles(tamano.alto, dispositivo.logicalDpiY())};
}

// Each edge is rounded on its own, so that controls placed edge to edge in
// twips stay edge to edge in pixels.
QRect EnPixeles(const LugarTwips& lugar, const QPaintDevice& dispositivo) {
    const int x = dispositivo.logicalDpiX();
    const int y = dispositivo.logicalDpiY();
    const int izquierda = Pixeles(lugar.izquierda, x);
    const int arriba = Pixeles(lugar.arriba, y);
    return QRect(QPoint(izquierda, arriba), QPoint(Pixeles(lugar.izquierda + lugar.ancho, x) - 1,
                                                   Pixeles(lugar.arriba + lugar.alto, y) - 1));
}

}  // namespace sangrix
