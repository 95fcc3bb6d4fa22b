#include "Twips.h"

#include <QPaintDevice>
#include <QtMath>
#include <cmath>

namespace sangrix {

namespace {

// The fewest logical pixels that make a whole number of screen pixels: 1 at
// 100 % and 200 %, 2 at 150 %, 4 at 125 % and 175 %. A ratio with no such
// small step is left to the toolkit's own rounding.
int Paso(double proporcion) {
    for (int paso = 1; paso <= 8; ++paso) {
        const double pixeles = paso * proporcion;
        if (std::abs(pixeles - std::round(pixeles)) < 1e-6) {
            return paso;
        }
    }
    return 1;
}

Pantalla PantallaX(const QPaintDevice& dispositivo) {
    return {dispositivo.logicalDpiX(), dispositivo.devicePixelRatioF()};
}

Pantalla PantallaY(const QPaintDevice& dispositivo) {
    return {dispositivo.logicalDpiY(), dispositivo.devicePixelRatioF()};
}

}  // namespace

int Pixeles(int twips, const Pantalla& pantalla, Borde borde) {
    const int pixeles =
        qRound(static_cast<double>(twips) * pantalla.puntosPorPulgada / kTwipsPorPulgada);
    const int paso = Paso(pantalla.proporcion);
    const int atras = pixeles / paso * paso;
    return borde == Borde::Inicio || atras == pixeles ? atras : atras + paso;
}

int AlPixelEntero(int pixeles, const QPaintDevice& dispositivo) {
    const int paso = Paso(dispositivo.devicePixelRatioF());
    return (pixeles + paso - 1) / paso * paso;
}

QSize EnPixeles(const TamanoTwips& tamano, const Pantalla& x, const Pantalla& y) {
    return {Pixeles(tamano.ancho, x, Borde::Fin), Pixeles(tamano.alto, y, Borde::Fin)};
}

// Each edge is rounded on its own, so that controls placed edge to edge in
// twips stay edge to edge in pixels.
QRect EnPixeles(const LugarTwips& lugar, const Pantalla& x, const Pantalla& y) {
    const QPoint arribaIzquierda(Pixeles(lugar.izquierda, x, Borde::Inicio),
                                 Pixeles(lugar.arriba, y, Borde::Inicio));
    const QPoint abajoDerecha(Pixeles(lugar.izquierda + lugar.ancho, x, Borde::Fin) - 1,
                              Pixeles(lugar.arriba + lugar.alto, y, Borde::Fin) - 1);
    return QRect(arribaIzquierda, abajoDerecha);
}

QSize EnPixeles(const TamanoTwips& tamano, const QPaintDevice& dispositivo) {
    return EnPixeles(tamano, PantallaX(dispositivo), PantallaY(dispositivo));
}

QRect EnPixeles(const LugarTwips& lugar, const QPaintDevice& dispositivo) {
    return EnPixeles(lugar, PantallaX(dispositivo), PantallaY(dispositivo));
}

}  // namespace sangrix
