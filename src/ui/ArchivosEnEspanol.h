#pragma once

#include <QIdentityProxyModel>

namespace sangrix {

// Qt's own file dialog, as its file list shows it, in Spanish throughout:
// Qt's Spanish texts leave the kind of a folder ("Folder") untranslated, and
// the list writes dates in the system's language rather than the program's.
class ArchivosEnEspanol : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
};

}  // namespace sangrix
