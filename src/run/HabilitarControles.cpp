#include "HabilitarControles.h"

namespace sangrix {

void HabilitarControles(bool habilitar, VentanaFormateo& ventana, Interaccion& interaccion) {
    ventana.SetMenuArchivoHabilitado(habilitar);
    ventana.SetMenuAcercaDeHabilitado(habilitar);
    ventana.SetTiposHabilitado(habilitar);
    ventana.SetListaHabilitada(habilitar);
    if (!habilitar) {
        ventana.VaciarLog();
        interaccion.SetPunteroOcupado(true);
    } else {
        interaccion.SetPunteroOcupado(false);
    }
}

}  // namespace sangrix
