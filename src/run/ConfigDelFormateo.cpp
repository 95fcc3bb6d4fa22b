#include "ConfigDelFormateo.h"

#include <QFileInfo>

#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

namespace sangrix {

ConfigIndentacion ConfigDelFormateo(const AbrirAlmacen& abrirAlmacen, const QString& rutaProyecto,
                                    QString& delProyecto) {
    if (!rutaProyecto.isEmpty()) {
        delProyecto = ConfigDelProyecto().Buscar(QFileInfo(rutaProyecto).path());
    }
    if (!delProyecto.isEmpty()) {
        // The user's settings are opened only to say whether a file another
        // user may have put or changed is applied.
        return AplicarFuentes({LeerArchivoConfig(delProyecto,
                                                 [&] { return ConfiaEnAjenas(*abrirAlmacen()); })})
            .config;
    }
    const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
    return AplicarFuentes({LeerFuente(*almacen)}).config;
}

}  // namespace sangrix
