#include "Twips.h"

namespace sangrix {

int Escala::X(int twips) const {
    return qRound(twips * puntosPorPulgadaX / kTwipsPorPulgada);
}

int Escala::Y(int twips) const {
    return qRound(twips * puntosPorPulgadaY / kTwipsPorPulgada);
}

QRect Escala::Rectangulo(int izquierda, int arriba, int ancho, int alto) const {
    const int x = X(izquierda);
    const int y = Y(arriba);
    return QRect(x, y, X(izquierda + ancho) - x, Y(arriba + alto) - y);
}

}  // namespace sangrix
