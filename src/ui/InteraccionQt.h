#pragma once

#include <QPointer>
#include <QWidget>

#include "errors/Interaccion.h"

namespace sangrix {

// Message boxes, the open-file dialog and the busy pointer with Qt's widgets.
class InteraccionQt : public Interaccion {
  public:
    // Boxes and dialogs are modal to `padre` (the main window, once it exists).
    void SetPadre(QWidget* padre) { padre_ = padre; }

    RespuestaMensaje MostrarMensaje(const Mensaje& mensaje) override;
    std::optional<QString> ElegirArchivo(const DialogoAbrir& dialogo) override;
    void SetPunteroOcupado(bool ocupado) override;

  private:
    QWidget* Padre() const;

    QPointer<QWidget> padre_;
};

}  // namespace sangrix
