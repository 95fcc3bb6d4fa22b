#pragma once

#include <QDialog>

#include "errors/Interaccion.h"

class QPlainTextEdit;
class QPushButton;

namespace sangrix {

// The program's message box: the icon, the text and the buttons of a
// Mensaje. The text wraps, at a word where it can and anywhere inside a word
// too long for a line (a path of thousands of characters), and the box never
// grows past the screen: a text taller than that scrolls. All of it can be
// selected and copied, with the mouse or the keyboard.
class CajaMensaje : public QDialog {
    Q_OBJECT

  public:
    explicit CajaMensaje(const Mensaje& mensaje, QWidget* padre = nullptr);

    // The answer, once exec() has returned.
    RespuestaMensaje Respuesta() const { return respuesta_; }

  private:
    void Medir();

    QPlainTextEdit* txtMensaje_ = nullptr;
    RespuestaMensaje respuesta_ = RespuestaMensaje::No;
};

}  // namespace sangrix
