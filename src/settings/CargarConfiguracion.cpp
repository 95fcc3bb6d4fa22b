#include "CargarConfiguracion.h"

#include "ConfigEnCapas.h"

namespace sangrix {

ConfigIndentacion CargarConfiguracion(const AlmacenConfig& almacen) {
    return AplicarFuentes({LeerFuente(almacen)}).config;
}

}  // namespace sangrix
