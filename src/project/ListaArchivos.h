#pragma once

#include <QString>
#include <cstddef>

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
    // start, number `numero` from 1 in the project), and why; it gets no
    // entry.
    virtual void Rechazar(std::size_t numero, const QString& linea, const QString& motivo) = 0;

    // A member found nowhere (`linea` of the project, number `numero` from 1,
    // and what it wrote and where that was looked for): the window lists an
    // empty entry that keeps the description to name it later.
    virtual void NoEncontrado(std::size_t /*numero*/, const QString& /*linea*/,
                              const MiembroNoEncontrado& /*miembro*/) {
        Agregar({});
    }

    // The project holds no member line at all, of any kind: a file that is
    // no project, or one in an encoding not read. The window says so in its
    // log of its own.
    virtual void SinMiembros() {}
};

}  // namespace sangrix
