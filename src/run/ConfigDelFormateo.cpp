#include "ConfigDelFormateo.h"

#include <QFileInfo>

#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

namespace sangrix {

ConfigIndentacion ConfigDelFormateo(const AbrirAlmacen& abrirAlmacen, const QString& rutaProyecto,
                                    QString& delProyecto) {
    if (!rutaProyecto.isEmpty()) {
        delProyecto = ConfigDelProyecto().Buscar(QFileInfo(rutaProyecto).absolutePath());
    }
    if (!delProyecto.isEmpty()) {
        return AplicarFuentes({LeerArchivoConfig(delProyecto)}).config;
    }
    const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
    return AplicarFuentes({LeerFuente(*almacen)}).config;
}

}  // namespace sangrix
