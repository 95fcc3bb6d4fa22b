#pragma once

#include <QString>
#include <cstddef>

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

    // A member found nowhere: the project's line `linea`, numbered from 1
    // as `numero`. The window lists it as an empty entry.
    virtual void NoEncontrado(std::size_t /*numero*/, const QString& /*linea*/) { Agregar({}); }
};

}  // namespace sangrix
