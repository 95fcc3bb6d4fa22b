#include "ComboTipos.h"

#include <utility>

namespace sangrix {

ComboTipos::ComboTipos(QComboBox& combo, std::function<void()> alElegir)
    : combo_(combo), alElegir_(std::move(alElegir)) {}

void ComboTipos::Agregar(const QString& texto) {
    combo_.addItem(texto);
}

void ComboTipos::Seleccionar(int indice) {
    combo_.setCurrentIndex(indice);
    alElegir_();
}

}  // namespace sangrix
