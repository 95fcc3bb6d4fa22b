#pragma once

#include <QString>

#include "project/MiembroNoEncontrado.h"

namespace sangrix {

// What a listing needs of the main window's list of member files. The
// window's list keeps its entries sorted itself.
class ListaArchivos {
  public:
    virtual ~ListaArchivos() = default;

    // Removes every entry, ticks included.
    virtual void Vaciar() = 0;

    // Adds one entry; `ruta` may be empty (a member found nowhere).
    virtual void Agregar(const QString& ruta) = 0;

    // A member line that names no member file to format (`linea`, or its
    // start), and why; it gets no entry.
    virtual void Rechazar(const QString& linea, const QString& motivo) = 0;

    // Adds the empty entry of a member found nowhere; a list that can keep
    // what the project wrote for it, to name it later, does so.
    virtual void AgregarNoEncontrado(const MiembroNoEncontrado& /*miembro*/) { Agregar(QString()); }
};

}  // namespace sangrix
