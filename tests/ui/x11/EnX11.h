#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "VentanaDePrueba.h"

namespace sangrix::prueba {

// Sends input through the X server, as a person's would come.
inline void Xdotool(const QStringList& argumentos) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), argumentos), 0) << "xdotool falló";
}

// Runs `accion` on the modal window of type T once it is up: for what
// exec() shows and waits on.
template <class T>
void AlAbrirse(std::function<void(T&)> accion) {
    auto* espera = new QTimer(QCoreApplication::instance());
    espera->setInterval(20);
    QObject::connect(espera, &QTimer::timeout, [espera, accion] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        espera->stop();
        espera->deleteLater();
        accion(*modal);
    });
    espera->start();
}

// The main window under a real X server with a window manager; skipped
// elsewhere.
class VentanaEnX11 : public VentanaDePrueba {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb") {
            GTEST_SKIP() << "needs an X server";
        }
        VentanaDePrueba::SetUp();
    }
};

}  // namespace sangrix::prueba
