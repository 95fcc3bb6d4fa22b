#include "CajaMensaje.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace sangrix {

namespace {

QStyle::StandardPixmap IconoDe(IconoMensaje icono) {
    switch (icono) {
        case IconoMensaje::Critico:
            return QStyle::SP_MessageBoxCritical;
        case IconoMensaje::Exclamacion:
            return QStyle::SP_MessageBoxWarning;
        case IconoMensaje::Pregunta:
            return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

QString NombreDelIcono(IconoMensaje icono) {
    switch (icono) {
        case IconoMensaje::Critico:
            return QStringLiteral("Error");
        case IconoMensaje::Exclamacion:
            return QStringLiteral("Advertencia");
        case IconoMensaje::Pregunta:
            return QStringLiteral("Pregunta");
    }
    return {};
}

// The box's lines are CR LF; the text pane takes LF.
QString SinRetornos(const QString& texto) {
    QString limpio = texto;
    limpio.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return limpio;
}

}  // namespace

CajaMensaje::CajaMensaje(const Mensaje& mensaje, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("cajaMensaje"));
    setWindowTitle(mensaje.titulo);
    setWindowModality(Qt::ApplicationModal);
    setAccessibleName(mensaje.titulo);
    setAccessibleDescription(mensaje.texto);

    auto* icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("lblIcono"));
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icono->setPixmap(style()->standardIcon(IconoDe(mensaje.icono), nullptr, this).pixmap(lado));
    icono->setAlignment(Qt::AlignTop);
    icono->setAccessibleName(NombreDelIcono(mensaje.icono));

    txtMensaje_ = new QPlainTextEdit(SinRetornos(mensaje.texto), this);
    txtMensaje_->setObjectName(QStringLiteral("txtMensaje"));
    txtMensaje_->setReadOnly(true);
    txtMensaje_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMensaje_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtMensaje_->setFrameShape(QFrame::NoFrame);
    txtMensaje_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMensaje_->viewport()->setAutoFillBackground(false);
    txtMensaje_->setTabChangesFocus(true);
    txtMensaje_->setAccessibleName(QStringLiteral("Mensaje"));
    txtMensaje_->setAccessibleDescription(mensaje.texto);

    auto* botones = new QDialogButtonBox(this);
    const auto boton = [&](const QString& texto, RespuestaMensaje respuesta, const char* nombre) {
        QPushButton* nuevo = botones->addButton(texto, QDialogButtonBox::AcceptRole);
        nuevo->setObjectName(QString::fromLatin1(nombre));
        connect(nuevo, &QPushButton::clicked, this, [this, respuesta] {
            respuesta_ = respuesta;
            accept();
        });
        return nuevo;
    };
    if (mensaje.botones == BotonesMensaje::Aceptar) {
        respuesta_ = RespuestaMensaje::Aceptar;
        boton(QStringLiteral("Aceptar"), RespuestaMensaje::Aceptar, "cmdAceptar")->setDefault(true);
    } else {
        QPushButton* si = boton(QStringLiteral("&Sí"), RespuestaMensaje::Si, "cmdSi");
        QPushButton* no = boton(QStringLiteral("&No"), RespuestaMensaje::No, "cmdNo");
        (mensaje.predeterminado == 1 ? no : si)->setDefault(true);
        (mensaje.predeterminado == 1 ? no : si)->setFocus();
    }
    // Escape and the close box answer No, or close a box that only informs.

    auto* fila = new QHBoxLayout;
    fila->addWidget(icono, 0, Qt::AlignTop);
    fila->addWidget(txtMensaje_, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(fila);
    columna->addWidget(botones);
    Medir();
}

// As wide as about sixty characters (less on a narrow screen), as tall as
// the wrapped text up to two thirds of the screen.
void CajaMensaje::Medir() {
    const QScreen* pantalla = screen() != nullptr ? screen() : QApplication::primaryScreen();
    const QRect disponible =
        pantalla != nullptr ? pantalla->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metricas(txtMensaje_->font());
    const int ancho = std::min(metricas.averageCharWidth() * 60, disponible.width() * 2 / 3);

    QTextDocument documento;
    documento.setDefaultFont(txtMensaje_->font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    documento.setDefaultTextOption(opcion);
    documento.setPlainText(txtMensaje_->toPlainText());
    documento.setDocumentMargin(txtMensaje_->document()->documentMargin());
    documento.setTextWidth(ancho);
    const int alto =
        std::min(static_cast<int>(documento.size().height()) + 2 * txtMensaje_->frameWidth() + 4,
                 disponible.height() * 2 / 3);
    txtMensaje_->setFixedSize(ancho + txtMensaje_->verticalScrollBar()->sizeHint().width(), alto);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace sangrix
