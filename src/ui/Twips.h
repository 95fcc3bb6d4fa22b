#pragma once

#include <QRect>
#include <QSize>

class QPaintDevice;

namespace sangrix {

// Places and sizes of windows and controls are kept in twips (1/1440 inch),
// so that they keep their proportions with the text at any screen density.
inline constexpr int kTwipsPorPulgada = 1440;

struct TamanoTwips {
    int ancho;
    int alto;
};

// A control's left and top within its container, and its size.
struct LugarTwips {
    int izquierda;
    int arriba;
    int ancho;
    int alto;
};

// How a screen shows a window: its logical resolution in dots per inch and
// how many of its own pixels stand for one logical pixel (1.5 at 150 %).
struct Pantalla {
    int puntosPorPulgada;
    double proporcion;
};

// Which side of a control an edge is.
enum class Borde { Inicio, Fin };

// The logical pixel where an edge at `twips` falls. At a fractional ratio
// the edge is moved outwards to a logical pixel that starts a whole screen
// pixel (a starting edge back, an ending edge on), or a frame line drawn there
// would be cut in half; the control never shrinks.
int Pixeles(int twips, const Pantalla& pantalla, Borde borde);

// `pixeles` logical pixels, grown to the next that ends on a whole screen
// pixel of `dispositivo`'s screen: for what the toolkit sizes itself (the menu
// bar) and the controls stand below.
int AlPixelEntero(int pixeles, const QPaintDevice& dispositivo);

QSize EnPixeles(const TamanoTwips& tamano, const Pantalla& x, const Pantalla& y);
QRect EnPixeles(const LugarTwips& lugar, const Pantalla& x, const Pantalla& y);

// Converted for the screen `dispositivo` is shown on.
QSize EnPixeles(const TamanoTwips& tamano, const QPaintDevice& dispositivo);
QRect EnPixeles(const LugarTwips& lugar, const QPaintDevice& dispositivo);

}  // namespace sangrix
