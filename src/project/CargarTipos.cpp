#include "CargarTipos.h"

#include "TiposDeMiembro.h"

namespace sangrix {

void CargarTipos(ListaTipos& combo) {
    for (const QString& tipo : TiposDeMiembro()) {
        combo.Agregar(tipo);
    }
    combo.Seleccionar(0);
}

}  // namespace sangrix
