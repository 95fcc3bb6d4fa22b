#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdlib>

namespace sangrix::prueba {

// The control called `nombre` inside `ventana`; a missing one ends the tests,
// since nothing after it could be checked.
template <class Control>
Control& Hijo(const QWidget& ventana, const QString& nombre) {
    auto* control = ventana.findChild<Control*>(nombre);
    if (control == nullptr) {
        ADD_FAILURE() << "no hay control " << nombre.toStdString();
        std::abort();
    }
    return *control;
}

// A key pressed and released where the focus is, as a person types it.
inline void Teclear(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr) << "nada tiene el foco";
    QTest::keyClick(foco, tecla, modificadores);
}

// Alt and the underlined letter of a button's caption. The button shows
// itself pressed for a moment and is clicked after that.
inline void TeclearAtajo(Qt::Key letra) {
    Teclear(letra, Qt::AltModifier);
    QTest::qWait(300);
}

// Shows `ventana` and waits until it has the focus, as when it opens.
inline void MostrarActiva(QWidget& ventana) {
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
}

}  // namespace sangrix::prueba
