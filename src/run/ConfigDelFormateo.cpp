#include "ConfigDelFormateo.h"

#include <QFileInfo>
#include <vector>

#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

namespace sangrix {

ConfigIndentacion ConfigDelFormateo(const AbrirAlmacen& abrirAlmacen, const QString& rutaProyecto,
                                    QString& delProyecto) {
    const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
    if (!rutaProyecto.isEmpty()) {
        delProyecto = ConfigDelProyecto().Buscar(QFileInfo(rutaProyecto).absolutePath());
    }
    std::vector<FuenteConfig> fuentes{LeerFuente(*almacen)};
    if (!delProyecto.isEmpty()) {
        fuentes.push_back(LeerArchivoConfig(delProyecto));
    }
    return AplicarFuentes(fuentes).config;
}

}  // namespace sangrix
