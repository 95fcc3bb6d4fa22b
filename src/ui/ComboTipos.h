#pragma once

#include <QComboBox>
#include <functional>

#include "project/ListaTipos.h"

namespace sangrix {

// The kind combo as filling it needs: selecting an entry from the program
// does what the user's pick does, through `alElegir`.
class ComboTipos : public ListaTipos {
  public:
    ComboTipos(QComboBox& combo, std::function<void()> alElegir);

    void Agregar(const QString& texto) override;
    void Seleccionar(int indice) override;

  private:
    QComboBox& combo_;
    std::function<void()> alElegir_;
};

}  // namespace sangrix
