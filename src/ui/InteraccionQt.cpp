#include "InteraccionQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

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
        caja.exec();
        return RespuestaMensaje::Aceptar;
    }
    QPushButton* si = caja.addButton(QMessageBox::Yes);
    QPushButton* no = caja.addButton(QMessageBox::No);
    si->setText("&Sí");
    no->setText("&No");
    caja.setDefaultButton(mensaje.predeterminado == 1 ? no : si);
    caja.setEscapeButton(no);
    caja.exec();
    return caja.clickedButton() == si ? RespuestaMensaje::Si : RespuestaMensaje::No;
}

std::optional<QString> InteraccionQt::ElegirArchivo(const DialogoAbrir& dialogo) {
    QFileDialog selector(Padre(), dialogo.titulo);
    selector.setAcceptMode(QFileDialog::AcceptOpen);
    selector.setFileMode(QFileDialog::ExistingFile);
    selector.setNameFilter(dialogo.filtro);
    // It opens in the folder of the file named last, with that file chosen:
    // a whole path as the name, which some systems' dialogs take as a name
    // within the folder they show, would name no file.
    if (!dialogo.nombreArchivo.isEmpty()) {
        const QFileInfo nombrado(dialogo.nombreArchivo);
        selector.setDirectory(nombrado.absolutePath());
        selector.selectFile(nombrado.fileName());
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
