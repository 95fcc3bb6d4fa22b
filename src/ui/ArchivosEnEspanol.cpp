#include "ArchivosEnEspanol.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace sangrix {

namespace {

// The columns of QFileSystemModel.
constexpr int kColumnaTipo = 2;
constexpr int kColumnaFecha = 3;

}  // namespace

QVariant ArchivosEnEspanol::data(const QModelIndex& indice, int rol) const {
    const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (rol != Qt::DisplayRole || archivos == nullptr || !indice.isValid()) {
        return QIdentityProxyModel::data(indice, rol);
    }
    const QModelIndex origen = mapToSource(indice);
    if (indice.column() == kColumnaTipo && archivos->isDir(origen)) {
        return QStringLiteral("Carpeta");
    }
    if (indice.column() == kColumnaFecha) {
        return QLocale().toString(archivos->lastModified(origen), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(indice, rol);
}

}  // namespace sangrix
