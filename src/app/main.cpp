#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <iostream>
#include <memory>
#include <optional>

#include "Aplicacion.h"
#include "app/ArgumentosVentana.h"
#include "app/HayPantalla.h"
#include "errors/CarpetaDelRegistro.h"
#include "errors/Fallo.h"
#include "errors/ReporteroErrores.h"
#include "errors/RutaAbsoluta.h"
#include "plataforma/Consola.h"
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

// Prints `texto` on standard output (on standard error for `errores`) and
// gives `estado`. A program started with no console to print on (the
// window's on Windows, from the desktop) shows it in a message box instead.
int Imprimir(int argc, char** argv, const std::string& texto, int estado, bool errores = false) {
    if (!sangrix::plataforma::ConectarSalidaDeTexto()) {
        std::optional<QApplication> aplicacion;
        if (QCoreApplication::instance() == nullptr) {
            aplicacion.emplace(argc, argv);
        }
        QMessageBox caja(estado == 0 ? QMessageBox::Information : QMessageBox::Critical,
                         QString::fromUtf8(sangrix::aplicacion::kTitulo),
                         QString::fromStdString(texto), QMessageBox::Ok);
        caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
        caja.exec();
        return estado;
    }
    const sangrix::plataforma::ConsolaPreparada consola(sangrix::plataforma::ConsolaDelSistema());
    (errores ? std::cerr : std::cout) << texto << std::flush;
    return estado;
}

}  // namespace

int main(int argc, char** argv) {
    using Pide = sangrix::ArgumentosVentana::Pide;
    sangrix::plataforma::PrepararConsola();
    // Help and the version need no display.
    switch (sangrix::LeerArgumentosVentana(Argumentos(argc, argv)).pide) {
        case Pide::Ayuda:
            return Imprimir(argc, argv, sangrix::TextoAyudaVentana().toStdString(), 0);
        case Pide::Version:
            return Imprimir(argc, argv,
                            std::string("sangrix ") + sangrix::aplicacion::kVersionTexto + '\n', 0);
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
        return Imprimir(argc, argv,
                        "sangrix: " + argumentos.error.toStdString() +
                            "\nPruebe 'sangrix --help' para más información.\n",
                        2, true);
    }

    QString proyecto;
    try {
        if (!argumentos.proyecto.isEmpty()) {
            proyecto = sangrix::RutaAbsoluta(argumentos.proyecto);
        }
    } catch (const sangrix::Fallo& fallo) {
        return Imprimir(argc, argv, "sangrix: " + fallo.Descripcion() + "\n", 2, true);
    }

    sangrix::InteraccionQt interaccion;
    sangrix::ReporteroErrores reportero(interaccion, sangrix::CarpetaDelRegistro());
    sangrix::Cronometro cronometro;
    sangrix::AlmacenDeshacer deshacer(sangrix::CarpetaDeDeshacer());
    sangrix::frmMain ventana(
        interaccion, reportero, [] { return std::make_unique<sangrix::AlmacenConfig>(); },
        cronometro, &deshacer, &sangrix::AbrirAjustesDelUsuario);
    interaccion.SetPadre(&ventana);
    ventana.show();
    if (!proyecto.isEmpty()) {
        ventana.AbrirProyecto(proyecto);
    }
    return QApplication::exec();
}
