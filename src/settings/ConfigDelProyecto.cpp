#include "ConfigDelProyecto.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace sangrix {

QString ConfigDelProyecto::Buscar(const QString& carpeta) {
    std::vector<QString> recorridas;
    QDir dir(QFileInfo(carpeta).absoluteFilePath());
    QString encontrado;
    for (;;) {
        const QString ruta = dir.absolutePath();
        if (const auto vista = vistas_.find(ruta); vista != vistas_.end()) {
            encontrado = vista->second;
            break;
        }
        recorridas.push_back(ruta);
        const QString archivo = dir.filePath(QString::fromUtf8(kArchivoConfigDelProyecto));
        if (QFileInfo::exists(archivo)) {
            encontrado = archivo;
            break;
        }
        if (QFileInfo::exists(dir.filePath(QStringLiteral(".git"))) || !dir.cdUp()) {
            break;
        }
    }
    for (const QString& ruta : recorridas) {
        vistas_[ruta] = encontrado;
    }
    return encontrado;
}

}  // namespace sangrix
