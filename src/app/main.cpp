#include <QApplication>
#include <iostream>
#include <memory>

#include "Aplicacion.h"
#include "app/HayPantalla.h"
#include "errors/CarpetaDelEjecutable.h"
#include "errors/ReporteroErrores.h"
#include "plataforma/Senales.h"
#include "run/Cronometro.h"
#include "settings/AlmacenConfig.h"
#include "ui/InteraccionQt.h"
#include "ui/frmMain.h"

int main(int argc, char** argv) {
    // Without a display Qt would only abort with a message about plugins.
    if (!sangrix::HayPantalla()) {
        std::cerr << "sangrix: no hay pantalla donde abrir la ventana (ni DISPLAY ni "
                     "WAYLAND_DISPLAY están definidas).\n";
        return 1;
    }

    sangrix::plataforma::IgnorarLimiteDeTamano();
    QApplication aplicacion(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(sangrix::aplicacion::kNombreProducto));
    QCoreApplication::setApplicationName(QString::fromUtf8(sangrix::aplicacion::kNombreProducto));

    sangrix::InteraccionQt interaccion;
    sangrix::ReporteroErrores reportero(interaccion, sangrix::CarpetaDelEjecutable());
    sangrix::Cronometro cronometro;
    sangrix::frmMain ventana(
        interaccion, reportero, [] { return std::make_unique<sangrix::AlmacenConfig>(); },
        cronometro);
    interaccion.SetPadre(&ventana);
    ventana.show();
    return QApplication::exec();
}
