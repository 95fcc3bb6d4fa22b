#include "frmAbout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Aplicacion.h"
#include "CentrarEnPantalla.h"
#include "FuenteDeVentana.h"
#include "Twips.h"

namespace sangrix {

namespace {

// Places and sizes in twips.
constexpr TamanoTwips kAreaCliente{4305, 1635};
constexpr LugarTwips kLblProyecto{180, 75, 4095, 255};
constexpr LugarTwips kLblComentario{180, 360, 4095, 255};
constexpr LugarTwips kLblAutor{180, 600, 4095, 255};
constexpr LugarTwips kLblEmail{180, 840, 4095, 255};
constexpr LugarTwips kCmdOk{1245, 1200, 1815, 375};

QString Texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// "Sangrix v1.0.24": major, minor and revision, without leading zeros.
QString NombreYVersion() {
    return Texto(aplicacion::kNombreProducto) + QStringLiteral(" v") +
           QString::number(aplicacion::kVersionMayor) + u'.' +
           QString::number(aplicacion::kVersionMenor) + u'.' +
           QString::number(aplicacion::kVersionRevision);
}

// Times New Roman, or a serif with its metrics where it is not installed.
QFont FuenteDelNombre(const QFont& base) {
    QFont fuente = base;
    fuente.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Tinos")});
    fuente.setStyleHint(QFont::Serif);
    fuente.setPointSize(12);
    fuente.setBold(true);
    return fuente;
}

}  // namespace

// The close box alone, as a box of this desktop has; it and the window
// system's close key do what the button does.
frmAbout::frmAbout(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Acerca de ") + Texto(aplicacion::kNombreProducto));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QStringLiteral("El nombre, la versión y el contacto del programa"));
    setFont(FuenteDeVentana(font()));
    setFixedSize(EnPixeles(kAreaCliente, *this));
    CrearControles();
    cmdOk_->setFocus();
    CentrarEnPantalla(*this);
}

void frmAbout::CrearControles() {
    const auto etiqueta = [this](const QString& texto, const LugarTwips& lugar, const char* nombre,
                                 const char* descripcion) {
        // Names and addresses set at build time are shown as they are, never
        // read as markup.
        auto* nueva = new QLabel(texto, this);
        nueva->setTextFormat(Qt::PlainText);
        nueva->setObjectName(QString::fromLatin1(nombre));
        nueva->setGeometry(EnPixeles(lugar, *this));
        nueva->setAccessibleName(texto);
        nueva->setAccessibleDescription(QString::fromUtf8(descripcion));
        return nueva;
    };
    lblProyecto_ =
        etiqueta(NombreYVersion(), kLblProyecto, "lblProyecto", "El programa y su versión");
    lblProyecto_->setFont(FuenteDelNombre(font()));
    lblComentario_ =
        etiqueta(QStringLiteral("Formatea el código fuente de un proyecto Visual Basic."),
                 kLblComentario, "lblComentario", "Lo que hace el programa");
    lblAutor_ = etiqueta(QStringLiteral("Desarrollado por ") + Texto(aplicacion::kDesarrollador),
                         kLblAutor, "lblAutor", "Quién lo hizo");
    lblEmail_ = etiqueta(QStringLiteral("E-mail: ") + Texto(aplicacion::kEmail), kLblEmail,
                         "lblEmail", "Dónde escribir");

    cmdOk_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setDefault(true);
    cmdOk_->setGeometry(EnPixeles(kCmdOk, *this));
    cmdOk_->setAccessibleDescription(QStringLiteral("Cierra esta ventana"));
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
}

// Only the button closes the box; Escape does nothing.
void frmAbout::keyPressEvent(QKeyEvent* tecla) {
    if (tecla->key() == Qt::Key_Escape) {
        tecla->accept();
        return;
    }
    QDialog::keyPressEvent(tecla);
}

void frmAbout::closeEvent(QCloseEvent* evento) {
    if (isVisible()) {
        cmdOk_->click();
    }
    evento->accept();
}

}  // namespace sangrix
