// The main window's menu commands that open a dialog or a box of their own:
// the settings, the about box, the view of a run's changes and the undoing
// of the last run. Each dialog is created for this opening and gone when it
// closes.
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <memory>

#include "Aplicacion.h"
#include "BloqueoDeEntrada.h"
#include "errors/FalloActual.h"
#include "frmAbout.h"
#include "frmCambios.h"
#include "frmConfig.h"
#include "frmMain.h"
#include "run/ConfigDelFormateo.h"
#include "run/DeshacerFormateo.h"
#include "run/HabilitarControles.h"
#include "run/PreverCambios.h"
#include "settings/AlmacenConfig.h"

namespace sangrix {

namespace {

Mensaje ConfirmarDeshacer(const FormateoGuardado& formateo) {
    return PreguntaSiNo(QStringLiteral("Se va a devolver su contenido anterior a ") +
                            QString::number(formateo.archivos.size()) +
                            QStringLiteral(" archivo(s) del formateo del ") +
                            formateo.fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                            QStringLiteral(", salvo a los que cambiaron después.") +
                            QStringLiteral("\r\n") + QStringLiteral("¿Desea continuar?"),
                        QString::fromUtf8(aplicacion::kTitulo));
}

}  // namespace

// The store is opened here, not kept, so the dialog shows what is stored at
// this moment even when it was changed outside the program.
void frmMain::MostrarConfiguracion() {
    const QPointer<QWidget> foco = QApplication::focusWidget();
    const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen_();
    frmConfig dialogo(*almacen, interaccion_, reportero_, this);
    dialogo.exec();
    DevolverFoco(foco);
}

void frmMain::MostrarAcercaDe() {
    const QPointer<QWidget> foco = QApplication::focusWidget();
    frmAbout dialogo(this);
    dialogo.exec();
    DevolverFoco(foco);
}

// The judgement takes the run's own settings and rule, so the view shows
// what the run would write; "Formatear" then starts the run as its menu
// command does, confirmation included.
void frmMain::VerCambios() {
    const QPointer<QWidget> foco = QApplication::focusWidget();
    ConfigIndentacion config;
    std::vector<CambioPrevisto> cambios;
    try {
        QString delProyecto;
        config = ConfigDelFormateo(abrirAlmacen_, rutaProyecto_, delProyecto);
        const BloqueoDeEntrada bloqueo;
        interaccion_.SetPunteroOcupado(true);
        juzgando_ = true;
        cambios = PreverCambios(Marcados(), config,
                                [](std::size_t) { QCoreApplication::processEvents(); });
        juzgando_ = false;
        interaccion_.SetPunteroOcupado(false);
    } catch (...) {
        juzgando_ = false;
        interaccion_.SetPunteroOcupado(false);
        MostrarError(Lugar::CargarConfiguracion, "", FalloActual("ver los cambios"));
        return;
    }
    frmCambios vista(std::move(cambios), config, QFileInfo(rutaProyecto_).absolutePath(), this);
    const bool formatear = vista.exec() == QDialog::Accepted;
    DevolverFoco(foco);
    if (formatear) {
        Formatear();
    }
}

// Undoing locks the window as a run does; the copies stay where they are,
// for a file that was left alone.
void frmMain::Deshacer() {
    const std::optional<FormateoGuardado> ultimo =
        deshacer_ != nullptr ? deshacer_->Ultimo() : std::nullopt;
    if (!ultimo) {
        ActualizarDeshacer();
        return;
    }
    if (interaccion_.MostrarMensaje(ConfirmarDeshacer(*ultimo)) != RespuestaMensaje::Si) {
        return;
    }
    const QPointer<QWidget> foco = QApplication::focusWidget();
    {
        const BloqueoDeEntrada bloqueo;
        HabilitarControles(false, *this, interaccion_);
        SetLog("Deshaciendo el formateo del " +
               ultimo->fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString());
        const ResumenDeshacer resumen = DeshacerFormateo(*ultimo, *this);
        try {
            deshacer_->MarcarDeshecho(*ultimo);
        } catch (...) {
            MostrarError(Lugar::FormatearObjetos, "", FalloActual("deshacer el formateo"));
        }
        SetLog("Terminó la restauración");
        SetLog(TextoResumenDeshacer(resumen));
        SetLog("Copias para deshacer: " + ultimo->carpeta.toStdString());
        HabilitarControles(true, *this, interaccion_);
    }
    ActualizarDeshacer();
    DevolverFoco(foco);
}

void frmMain::ActualizarDeshacer() {
    mnuDeshacer_->setEnabled(deshacer_ != nullptr && deshacer_->Ultimo().has_value());
}

}  // namespace sangrix
