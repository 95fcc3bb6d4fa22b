#include "ClickTipo.h"

#include "CargarObjetos.h"

namespace sangrix {

void ClickTipo(const QString& rutaProyecto, const QString& tipo, ListaArchivos& lista,
               Avisos& avisos) {
    if (rutaProyecto.isEmpty() || tipo.isEmpty()) {
        return;
    }
    CargarObjetos(tipo, rutaProyecto, lista, avisos);
}

}  // namespace sangrix
