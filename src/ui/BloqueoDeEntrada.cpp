#include "BloqueoDeEntrada.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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

BloqueoDeEntrada::BloqueoDeEntrada(std::function<void()> alEscape)
    : alEscape_(std::move(alEscape)) {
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
    // Asked once, on the press; a key held down repeats, and is not asked again.
    if (evento->type() == QEvent::KeyPress && alEscape_) {
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape && !tecla->isAutoRepeat()) {
            evento->accept();
            alEscape_();
            return true;
        }
    }
    // An accepted override keeps the key from reaching a shortcut or an
    // access key; the key itself is then dropped here as well.
    evento->accept();
    return true;
}

}  // namespace sangrix
