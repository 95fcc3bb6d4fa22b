#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace sangrix {

// The names held by the folders looked into during one listing, each folder
// read once however many members are looked for in it.
class Carpetas {
  public:
    // The names in `carpeta` equal to `nombre` when case is ignored; none when
    // the folder does not exist. Throws Fallo naming `rutaBuscada` when the
    // folder cannot be read.
    QStringList Coincidencias(const QString& carpeta, const QString& nombre,
                              const QString& rutaBuscada);

    // The absolute folder of the project at `rutaProyecto`, as `hallar`
    // gives it, found once a listing: every member of a project is looked
    // for from it, and finding it may ask the system for the current folder.
    const QString& DelProyecto(const QString& rutaProyecto,
                               QString (*hallar)(const QString& rutaProyecto));

  private:
    // Names keyed by their case-folded form.
    using Listado = QHash<QString, QStringList>;

    const Listado& Listar(const QString& carpeta, const QString& rutaBuscada);

    QHash<QString, Listado> listados_;
    QHash<QString, QString> deProyectos_;
};

}  // namespace sangrix
