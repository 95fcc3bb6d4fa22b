#include "ComboDeEleccion.h"

#include <QKeyEvent>

namespace sangrix {

ComboDeEleccion::ComboDeEleccion(QWidget* padre) : QComboBox(padre) {
    pausa_.setSingleShot(true);
    pausa_.setInterval(kPausaMs);
    connect(&pausa_, &QTimer::timeout, this, [this] { Elegir(); });
    connect(this, &QComboBox::activated, this, [this] { Activado(); });
}

void ComboDeEleccion::Activado() {
    if (deCamino_) {
        pendiente_ = true;
        pausa_.start();
        return;
    }
    Elegir();
}

void ComboDeEleccion::Elegir() {
    pausa_.stop();
    pendiente_ = false;
    if (alElegir_) {
        alElegir_();
    }
}

void ComboDeEleccion::keyPressEvent(QKeyEvent* evento) {
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && pendiente_) {
        Elegir();
        evento->accept();
        return;
    }
    deCamino_ = true;
    QComboBox::keyPressEvent(evento);
    deCamino_ = false;
}

void ComboDeEleccion::wheelEvent(QWheelEvent* evento) {
    deCamino_ = true;
    QComboBox::wheelEvent(evento);
    deCamino_ = false;
}

void ComboDeEleccion::focusOutEvent(QFocusEvent* evento) {
    QComboBox::focusOutEvent(evento);
    if (pendiente_) {
        Elegir();
    }
}

}  // namespace sangrix
