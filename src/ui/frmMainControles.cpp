// What the listing, the engine and the run do to the main window's controls.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTextCursor>
#include <memory>
#include <new>

#include "ComboDeEleccion.h"
#include "errors/Fallo.h"
#include "errors/FalloActual.h"
#include "frmMain.h"
#include "ui/ListaDeRutas.h"
#include "ui/TextoDeAyuda.h"

namespace sangrix {

// Inserting at the end costs the same however long the pane has grown.
void frmMain::SetLog(const std::string& texto) {
    try {
        QTextCursor cursor(txtLog_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString::fromStdString(texto) + u'\n');
        txtLog_->setTextCursor(cursor);
        txtLog_->ensureCursorVisible();
    } catch (...) {
        MostrarError(Lugar::SetLog, "", FalloActual("añadir una línea al registro"));
    }
}

void frmMain::MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) {
    // A listing that failed half-way shows what it got, in order, behind the box.
    if (listando_) {
        listadoFallido_ = true;
        OrdenarLista();
    }
    reportero_.Reportar(lugar, mensaje, fallo);
}

void frmMain::AnotarError(Lugar lugar, const Fallo& fallo) {
    reportero_.Anotar(lugar, fallo);
}

void frmMain::Vaciar() {
    lstVBProj_->clear();
    pendientes_.clear();
    delegado_->SetAnchoDelTexto(0);
}

void frmMain::Rechazar(std::size_t, const QString& linea, const QString& motivo) {
    ++lineasDeMiembro_;
    rechazados_.append("No se lista el miembro " + linea + ": " + motivo);
}

// The tooltip shows the whole path, however narrow the list, wrapped so that
// it fits the screen. The entry names it as the system writes paths, and so
// does the run that takes it.
void frmMain::Agregar(const QString& rutaInterna) {
    ++lineasDeMiembro_;
    const QString ruta = QDir::toNativeSeparators(rutaInterna);
    auto entrada = std::make_unique<QListWidgetItem>(ruta);
    entrada->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entrada->setCheckState(Qt::Unchecked);
    entrada->setData(kRolRuta, ruta);
    entrada->setToolTip(TextoDeAyudaDeRuta(ruta));
    pendientes_.push_back(std::move(entrada));
}

// The entry shows the member as the project writes it, with a mark and the
// words that say it is missing; it has no path, and keeps the description
// of where it was looked for, for its tooltip and for the run's message.
void frmMain::NoEncontrado(std::size_t, const QString&, const MiembroNoEncontrado& miembro) {
    Agregar(QString());
    QListWidgetItem& entrada = *pendientes_.back();
    const QString nombre = DescribirNoEncontrado(miembro);
    entrada.setText(miembro.escrito + QStringLiteral(" (no se encuentra)"));
    entrada.setIcon(lstVBProj_->style()->standardIcon(QStyle::SP_MessageBoxWarning));
    entrada.setData(Qt::UserRole, nombre);
    entrada.setToolTip(TextoDeAyudaDeRuta(QStringLiteral("No se encontró el archivo ") + nombre));
    entrada.setData(Qt::AccessibleDescriptionRole,
                    QStringLiteral("No se encontró el archivo ") + nombre);
}

std::vector<ArchivoMarcado> frmMain::Marcados() const {
    std::vector<ArchivoMarcado> marcados;
    for (int i = 0; i < lstVBProj_->count(); ++i) {
        const QListWidgetItem& entrada = *lstVBProj_->item(i);
        if (entrada.checkState() == Qt::Checked) {
            marcados.push_back(
                {entrada.data(kRolRuta).toString(), entrada.data(Qt::UserRole).toString()});
        }
    }
    return marcados;
}

QSet<QString> frmMain::ClavesMarcadas() const {
    QSet<QString> claves;
    for (const ArchivoMarcado& marcado : Marcados()) {
        claves.insert(marcado.ruta.isEmpty() ? marcado.noEncontrado : marcado.ruta);
    }
    return claves;
}

// The ticks given back are not counted again: the counter kept them.
void frmMain::RestaurarMarcas(const QSet<QString>& claves) {
    if (claves.isEmpty()) {
        return;
    }
    restaurandoMarcas_ = true;
    for (int i = 0; i < lstVBProj_->count(); ++i) {
        QListWidgetItem& entrada = *lstVBProj_->item(i);
        const QString ruta = entrada.data(kRolRuta).toString();
        if (claves.contains(ruta.isEmpty() ? entrada.data(Qt::UserRole).toString() : ruta)) {
            entrada.setCheckState(Qt::Checked);
        }
    }
    restaurandoMarcas_ = false;
}

void frmMain::SetListaHabilitada(bool habilitada) {
    lstVBProj_->setEnabled(habilitada);
}

float frmMain::MaximoProgreso() const {
    return maximoProgreso_;
}

float frmMain::ValorProgreso() const {
    return valorProgreso_;
}

// The bar draws whole steps; the value keeps its fraction for the next share.
void frmMain::SetValorProgreso(float valor) {
    valorProgreso_ = valor;
    pgbMain_->setValue(qRound(valor));
}

void frmMain::VaciarLog() {
    txtLog_->clear();
}

void frmMain::SetMenuArchivoHabilitado(bool habilitado) {
    mnuArchivo_->menuAction()->setEnabled(habilitado);
}

void frmMain::SetMenuAcercaDeHabilitado(bool habilitado) {
    mnuAbout_->setEnabled(habilitado);
}

void frmMain::SetTiposHabilitado(bool habilitado) {
    cboObjeto_->setEnabled(habilitado);
}

// Paints what changed (the bar, the pane and its scroll bars) in one pass.
// The user's input is taken from the window system too, and dropped by the
// run's lock: kept for later, it would act once the run ends. The next file
// begins here, after the last one's write-back.
void frmMain::Refrescar() {
    QCoreApplication::processEvents();
}

}  // namespace sangrix
