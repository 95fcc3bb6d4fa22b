// The main window's ways to a project besides the open dialog: the list of
// recent projects under "Archivo" and a .vbp dropped on the window. And the
// focus given back after a dialog or a run.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "Aplicacion.h"
#include "frmMain.h"

namespace sangrix {

namespace {

const QString kClaveRecientes = QStringLiteral("Recientes/Proyectos");

// The one local .vbp that is dropped; empty for anything else.
QString ProyectoSoltado(const QMimeData* datos) {
    if (datos == nullptr || datos->urls().size() != 1 || !datos->urls().front().isLocalFile()) {
        return {};
    }
    const QFileInfo archivo(datos->urls().front().toLocalFile());
    if (archivo.suffix().compare(QStringLiteral("vbp"), Qt::CaseInsensitive) != 0 ||
        !archivo.isFile()) {
        return {};
    }
    return archivo.absoluteFilePath();
}

bool MismoProyecto(const QString& a, const QString& b) {
#ifdef _WIN32
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

}  // namespace

QStringList frmMain::ProyectosRecientes() const {
    if (!abrirRecientes_) {
        return {};
    }
    return abrirRecientes_()->value(kClaveRecientes).toStringList();
}

void frmMain::GuardarRecientes(const QStringList& rutas) {
    if (!abrirRecientes_) {
        return;
    }
    const std::unique_ptr<QSettings> ajustes = abrirRecientes_();
    ajustes->setValue(kClaveRecientes, rutas);
    ajustes->sync();
}

void frmMain::RecordarProyecto(const QString& ruta) {
    QStringList rutas = ProyectosRecientes();
    rutas.removeIf([&](const QString& una) { return MismoProyecto(una, ruta); });
    rutas.prepend(ruta);
    GuardarRecientes(rutas.mid(0, kRecientes));
    LlenarRecientes();
}

// Read afresh each time the menu opens: another window may have opened a
// project meanwhile.
void frmMain::LlenarRecientes() {
    mnuRecientes_->clear();
    const QStringList rutas = ProyectosRecientes();
    if (rutas.isEmpty()) {
        QAction* ninguno = mnuRecientes_->addAction(QStringLiteral("Ninguno"));
        ninguno->setObjectName(QStringLiteral("mnuRecienteNinguno"));
        ninguno->setEnabled(false);
        return;
    }
    for (int i = 0; i < rutas.size(); ++i) {
        QString texto = rutas[i];
        texto.replace(u'&', QStringLiteral("&&"));
        QAction* accion = mnuRecientes_->addAction(u'&' + QString::number(i + 1) + u' ' + texto);
        accion->setObjectName(QStringLiteral("mnuReciente%1").arg(i));
        accion->setToolTip(rutas[i]);
        const QString ruta = rutas[i];
        connect(accion, &QAction::triggered, this, [this, ruta] { AbrirReciente(ruta); });
    }
}

void frmMain::AbrirReciente(const QString& ruta) {
    if (QFileInfo(ruta).isFile()) {
        AbrirProyecto(ruta);
        return;
    }
    QStringList rutas = ProyectosRecientes();
    rutas.removeIf([&](const QString& una) { return MismoProyecto(una, ruta); });
    GuardarRecientes(rutas);
    LlenarRecientes();
    Mensaje aviso;
    aviso.texto = QStringLiteral("No se encuentra el proyecto ") + ruta +
                  QStringLiteral(": se quita de los proyectos recientes.");
    aviso.titulo = QString::fromUtf8(aplicacion::kTitulo);
    aviso.icono = IconoMensaje::Exclamacion;
    aviso.botones = BotonesMensaje::Aceptar;
    interaccion_.MostrarMensaje(aviso);
}

void frmMain::dragEnterEvent(QDragEnterEvent* evento) {
    if (!formateando_ && !ProyectoSoltado(evento->mimeData()).isEmpty()) {
        evento->acceptProposedAction();
    }
}

void frmMain::dropEvent(QDropEvent* evento) {
    const QString ruta = ProyectoSoltado(evento->mimeData());
    if (formateando_ || ruta.isEmpty()) {
        return;
    }
    evento->acceptProposedAction();
    AbrirProyecto(ruta);
}

// Only to a control of this window that can still take it.
void frmMain::DevolverFoco(QWidget* foco) {
    if (foco != nullptr && foco->window() == this && foco->isVisible() && foco->isEnabled()) {
        foco->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace sangrix
