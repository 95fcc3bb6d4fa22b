#pragma once

#include <QRect>
#include <QtGlobal>

namespace sangrix {

inline constexpr int kTwipsPorPulgada = 1440;

// Places and sizes are given in twips (1/1440 inch); the screen gives its
// logical dots per inch.
struct Escala {
    qreal puntosPorPulgadaX = 96;
    qreal puntosPorPulgadaY = 96;

    int X(int twips) const;
    int Y(int twips) const;

    // Each edge is rounded on its own, so that controls that touch in twips
    // touch in pixels too.
    QRect Rectangulo(int izquierda, int arriba, int ancho, int alto) const;
};

}  // namespace sangrix
