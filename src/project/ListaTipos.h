#pragma once

#include <QString>

namespace sangrix {

// What filling the kind combo needs of the main window's combo box.
class ListaTipos {
  public:
    virtual ~ListaTipos() = default;

    virtual void Agregar(const QString& texto) = 0;

    // Makes entry `indice` (0 first) the current one, as picking it would.
    virtual void Seleccionar(int indice) = 0;
};

}  // namespace sangrix
