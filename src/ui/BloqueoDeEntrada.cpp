#include "BloqueoDeEntrada.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace sangrix {

namespace {

bool EsEntrada(QEvent::Type tipo) {
    switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

bool EnCajaModal(QObject* objeto) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return false;
    }
    if (const auto* ventana = qobject_cast<QWindow*>(objeto)) {
        return ventana == modal->windowHandle();
    }
    const auto* control = qobject_cast<QWidget*>(objeto);
    return control != nullptr && (control == modal || modal->isAncestorOf(control));
}

}  // namespace

BloqueoDeEntrada::BloqueoDeEntrada() {
    QCoreApplication::instance()->installEventFilter(this);
}

// What the window system delivered up to now is still dropped, so that
// nothing given during the lock is left waiting to act after it.
BloqueoDeEntrada::~BloqueoDeEntrada() {
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool BloqueoDeEntrada::eventFilter(QObject* objeto, QEvent* evento) {
    if (!EsEntrada(evento->type()) || EnCajaModal(objeto)) {
        return false;
    }
    // An accepted override keeps the key from reaching a shortcut or an
    // access key; the key itself is then dropped here as well.
    evento->accept();
    return true;
}

}  // namespace sangrix
