#include "InteraccionQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <QTimer>

#include "ArchivosEnEspanol.h"
#include "CajaMensaje.h"
#include "plataforma/Senales.h"

namespace sangrix {

namespace {

// During a run SIGINT and SIGTERM are only noted, so that the file at hand
// is finished; an open box would keep the run, and so the program, waiting
// on a person for as long as it stays. The box is closed within a tenth of
// a second of the signal, as if the person had taken the safe answer (No),
// and one asked for after it is not shown.
void Mostrar(QDialog& caja) {
    if (plataforma::SenalRecibida() != 0) {
        return;
    }
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &caja, [&caja] {
        if (plataforma::SenalRecibida() != 0) {
            caja.reject();
        }
    });
    vigia.start(100);
    caja.exec();
}

}  // namespace

// Over the dialog that is open, if any, so that a warning from the settings
// dialog stacks above it.
QWidget* InteraccionQt::Padre() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : padre_.data();
}

RespuestaMensaje InteraccionQt::MostrarMensaje(const Mensaje& mensaje) {
    CajaMensaje caja(mensaje, Padre());
    Mostrar(caja);
    return caja.Respuesta();
}

std::optional<QString> InteraccionQt::ElegirArchivo(const DialogoAbrir& dialogo) {
    QFileDialog selector(Padre(), dialogo.titulo);
#ifndef _WIN32
    // Windows' own dialog speaks the system's language; elsewhere Qt's,
    // which the program puts in Spanish, is used whatever the desktop offers.
    selector.setOption(QFileDialog::DontUseNativeDialog);
    selector.setProxyModel(new ArchivosEnEspanol(&selector));
#endif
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
