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

    // A member line that names no member file to format (`linea`, or its
    // start), and why; it gets no entry.
    virtual void Rechazar(const QString& linea, const QString& motivo) = 0;

    // The same two with the line's number in the project, from 1, for a
    // listing that tells it; the window's list has no use for it.
    virtual void NoEncontrado(std::size_t /*numero*/, const QString& /*linea*/) { Agregar({}); }
    virtual void Rechazar(std::size_t /*numero*/, const QString& linea, const QString& motivo) {
        Rechazar(linea, motivo);
    }
};

}  // namespace sangrix
