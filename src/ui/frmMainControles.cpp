// What the listing, the engine and the run do to the main window's controls.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <new>

#include "errors/Fallo.h"
#include "errors/FalloActual.h"
#include "frmMain.h"

namespace sangrix {

namespace {

QListWidgetItem* Entrada(const QListWidget& lista, int indice) {
    QListWidgetItem* entrada = lista.item(indice);
    if (entrada == nullptr) {
        throw Fallo(numero_fallo::kSubindiceFueraDeRango,
                    "La lista de archivos no tiene la entrada " + std::to_string(indice));
    }
    return entrada;
}

}  // namespace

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
        OrdenarLista();
    }
    reportero_.Reportar(lugar, mensaje, fallo);
}

void frmMain::AnotarError(Lugar lugar, const Fallo& fallo) {
    reportero_.Anotar(lugar, fallo);
}

void frmMain::Vaciar() {
    lstVBProj_->clear();
    marcadosEnLista_ = 0;
}

void frmMain::Rechazar(const QString& linea, const QString& motivo) {
    rechazados_.append("No se lista el miembro " + linea + ": " + motivo);
}

void frmMain::Agregar(const QString& ruta) {
    auto* entrada = new QListWidgetItem(ruta);
    entrada->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entrada->setCheckState(Qt::Unchecked);
    lstVBProj_->addItem(entrada);
}

int frmMain::NumeroDeArchivos() const {
    return lstVBProj_->count();
}

QString frmMain::TextoArchivo(int indice) const {
    return Entrada(*lstVBProj_, indice)->text();
}

bool frmMain::ArchivoMarcado(int indice) const {
    return Entrada(*lstVBProj_, indice)->checkState() == Qt::Checked;
}

int frmMain::NumeroDeMarcados() const {
    return marcadosEnLista_;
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
// The window is locked while the run lasts, so only painting and the window
// system's own events are let through, never the user's input.
void frmMain::Refrescar() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace sangrix
