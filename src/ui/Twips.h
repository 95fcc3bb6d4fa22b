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

// Converted with the logical resolution of the screen `dispositivo` is shown on.
QSize EnPixeles(const TamanoTwips& tamano, const QPaintDevice& dispositivo);
QRect EnPixeles(const LugarTwips& lugar, const QPaintDevice& dispositivo);

}  // namespace sangrix
