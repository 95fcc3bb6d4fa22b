#include "AvanzarProgreso.h"

namespace sangrix {

void AvanzarProgreso(VentanaFormateo& ventana, int marcados) {
    const float maximo = ventana.MaximoProgreso();
    const float valor = ventana.ValorProgreso();

    const float nuevo = valor + maximo / static_cast<float>(marcados);
    ventana.SetValorProgreso(maximo > nuevo ? nuevo : maximo);
}

}  // namespace sangrix
