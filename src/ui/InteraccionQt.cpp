#include "InteraccionQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "plataforma/Senales.h"

namespace sangrix {

namespace {

QMessageBox::Icon IconoDe(IconoMensaje icono) {
    switch (icono) {
        case IconoMensaje::Critico:
            return QMessageBox::Critical;
        case IconoMensaje::Exclamacion:
            return QMessageBox::Warning;
        case IconoMensaje::Pregunta:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// During a run SIGINT and SIGTERM are only noted, so that the file at hand
// is finished; an open box would keep the run, and so the program, waiting
// on a person for as long as it stays. The box is closed within a tenth of
// a second of the signal, as if the person had taken the safe answer (No),
// and one asked for after it is not shown.
int Mostrar(QMessageBox& caja) {
    if (plataforma::SenalRecibida() != 0) {
        return QDialog::Rejected;
    }
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &caja, [&caja] {
        if (plataforma::SenalRecibida() != 0) {
            caja.reject();
        }
    });
    vigia.start(100);
    return caja.exec();
}

}  // namespace

// Over the dialog that is open, if any, so that a warning from the settings
// dialog stacks above it.
QWidget* InteraccionQt::Padre() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : padre_.data();
}

RespuestaMensaje InteraccionQt::MostrarMensaje(const Mensaje& mensaje) {
    QMessageBox caja(IconoDe(mensaje.icono), mensaje.titulo, mensaje.texto, QMessageBox::NoButton,
                     Padre());
    caja.setWindowModality(Qt::ApplicationModal);
    if (mensaje.botones == BotonesMensaje::Aceptar) {
        caja.addButton(QMessageBox::Ok)->setText("Aceptar");
        Mostrar(caja);
        return RespuestaMensaje::Aceptar;
    }
    QPushButton* si = caja.addButton(QMessageBox::Yes);
    QPushButton* no = caja.addButton(QMessageBox::No);
    si->setText("&Sí");
    no->setText("&No");
    caja.setDefaultButton(mensaje.predeterminado == 1 ? no : si);
    caja.setEscapeButton(no);
    Mostrar(caja);
    return caja.clickedButton() == si ? RespuestaMensaje::Si : RespuestaMensaje::No;
}

std::optional<QString> InteraccionQt::ElegirArchivo(const DialogoAbrir& dialogo) {
    QFileDialog selector(Padre(), dialogo.titulo);
    selector.setAcceptMode(QFileDialog::AcceptOpen);
    selector.setFileMode(QFileDialog::ExistingFile);
    selector.setNameFilter(dialogo.filtro);
    if (!dialogo.nombreArchivo.isEmpty()) {
        selector.selectFile(dialogo.nombreArchivo);
    }
    if (selector.exec() != QDialog::Accepted || selector.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return selector.selectedFiles().constFirst();
}

// The override cursor is a stack in Qt; the program wants a state.
void InteraccionQt::SetPunteroOcupado(bool ocupado) {
    if (ocupado) {
        if (QApplication::overrideCursor() == nullptr) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        return;
    }
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace sangrix
