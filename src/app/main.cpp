#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <iostream>
#include <memory>

#include "Aplicacion.h"
#include "app/ArgumentosVentana.h"
#include "app/HayPantalla.h"
#include "errors/CarpetaDelRegistro.h"
#include "errors/ReporteroErrores.h"
#include "plataforma/Senales.h"
#include "plataforma/Terminal.h"
#include "run/AlmacenDeshacer.h"
#include "run/CarpetaDeDeshacer.h"
#include "run/Cronometro.h"
#include "settings/AlmacenConfig.h"
#include "ui/CargarTraducciones.h"
#include "ui/InteraccionQt.h"
#include "ui/frmMain.h"

namespace {

QStringList Argumentos(int argc, char** argv) {
    QStringList argumentos;
    for (const std::string& argumento : sangrix::plataforma::ArgumentosDelPrograma(argc, argv)) {
        argumentos << QString::fromStdString(argumento);
    }
    return argumentos;
}

}  // namespace

int main(int argc, char** argv) {
    using Pide = sangrix::ArgumentosVentana::Pide;
    sangrix::plataforma::PrepararConsola();
    // Help and the version need no display.
    switch (sangrix::LeerArgumentosVentana(Argumentos(argc, argv)).pide) {
        case Pide::Ayuda:
            std::cout << sangrix::TextoAyudaVentana().toStdString();
            return 0;
        case Pide::Version:
            std::cout << "sangrix " << sangrix::aplicacion::kVersionTexto << '\n';
            return 0;
        default:
            break;
    }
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
    sangrix::CargarTraducciones();

    // Qt has taken its own options (-platform, -style…) out by now.
    const sangrix::ArgumentosVentana argumentos =
        sangrix::LeerArgumentosVentana(QCoreApplication::arguments().mid(1));
    if (argumentos.pide == Pide::Error) {
        std::cerr << "sangrix: " << argumentos.error.toLocal8Bit().toStdString() << "\n"
                  << "Pruebe 'sangrix --help' para más información.\n";
        return 2;
    }

    sangrix::InteraccionQt interaccion;
    sangrix::ReporteroErrores reportero(interaccion, sangrix::CarpetaDelRegistro());
    sangrix::Cronometro cronometro;
    sangrix::AlmacenDeshacer deshacer(sangrix::CarpetaDeDeshacer());
    sangrix::frmMain ventana(
        interaccion, reportero, [] { return std::make_unique<sangrix::AlmacenConfig>(); },
        cronometro, &deshacer, [] { return std::make_unique<QSettings>(); });
    interaccion.SetPadre(&ventana);
    ventana.show();
    if (!argumentos.proyecto.isEmpty()) {
        ventana.AbrirProyecto(QFileInfo(argumentos.proyecto).absoluteFilePath());
    }
    return QApplication::exec();
}
