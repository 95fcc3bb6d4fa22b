#include "frmConfig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "Aplicacion.h"
#include "CentrarEnPantalla.h"
#include "FuenteDeVentana.h"
#include "IconoConfig.h"
#include "Twips.h"
#include "errors/Fallo.h"
#include "settings/CargarValores.h"
#include "settings/GuardarValores.h"

namespace sangrix {

namespace {

// Places and sizes in twips, each within its container.
constexpr TamanoTwips kAreaCliente{4335, 3015};
constexpr LugarTwips kFraIndentar{120, 120, 4095, 1695};
constexpr LugarTwips kFraOtros{120, 1920, 4095, 615};
constexpr LugarTwips kChkLineaVacia{120, 240, 3855, 255};
constexpr LugarTwips kCmdAceptar{1680, 2640, 1260, 315};
constexpr LugarTwips kCmdCancelar{3000, 2640, 1260, 315};

constexpr int kAnchoCaja = 270;
constexpr int kAltoCaja = 285;
constexpr int kAltoEtiqueta = 240;

// The two columns of four inside the indentation frame, in the order of the
// stored entries.
struct FilaIndentar {
    const char* etiqueta;
    int izquierdaEtiqueta;
    int arriba;
    int anchoEtiqueta;
    int izquierdaCaja;
};

constexpr std::array<FilaIndentar, config::kNumeroAnchos> kFilas{{
    {"Do/While", 360, 360, 705, 1560},
    {"If", 360, 660, 225, 1560},
    {"Select/Case", 360, 960, 945, 1560},
    {"Sub/Function", 360, 1260, 1065, 1560},
    {"Type/Enum", 2280, 360, 945, 3360},
    {"For", 2280, 660, 345, 3360},
    {"With", 2280, 960, 345, 3360},
    {"Property", 2280, 1260, 825, 3360},
}};

constexpr const char* kTitulo = "Configuración Sangrix";
constexpr const char* kTextoCasilla = "Adicionar una linea vacia antes de una rutina.";
constexpr const char* kValorNoValido = "Valor de indentación no válido.";

// A width is one decimal digit. Other digits of Unicode are refused too: a
// run reads only these ten.
bool EsCifra(const QString& texto) {
    return texto.size() == 1 && texto.front() >= u'0' && texto.front() <= u'9';
}

// Whether the keystroke types a character. Backspace, Enter and Escape type
// control characters; Ctrl combinations are commands such as paste or undo
// (with Alt too they are AltGr, which types); keys like Delete, the arrows
// and Tab type nothing.
bool TecleaCaracter(const QKeyEvent& tecla) {
    switch (tecla.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            break;
    }
    const Qt::KeyboardModifiers modificadores = tecla.modifiers();
    if (modificadores.testFlag(Qt::MetaModifier) ||
        (modificadores.testFlag(Qt::ControlModifier) && !modificadores.testFlag(Qt::AltModifier))) {
        return false;
    }
    const QString texto = tecla.text();
    return !texto.isEmpty() && texto.front().isPrint();
}

// The stored states are 0 clear, 1 ticked, 2 grey; Qt numbers them otherwise.
Qt::CheckState EstadoDeCasilla(int guardado) {
    switch (guardado) {
        case kCasillaVacia:
            return Qt::Unchecked;
        case kCasillaGris:
            return Qt::PartiallyChecked;
        default:
            return Qt::Checked;
    }
}

int EstadoGuardado(Qt::CheckState estado) {
    switch (estado) {
        case Qt::Unchecked:
            return kCasillaVacia;
        case Qt::PartiallyChecked:
            return kCasillaGris;
        case Qt::Checked:
            break;
    }
    return kCasillaMarcada;
}

// Shows the grey state of a stored 2, but a click only ticks or clears it:
// the user chooses between those two.
class CasillaTresEstados : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

QString Texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QLabel* CrearEtiqueta(const QString& texto, QWidget* padre) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

std::string MensajeDe(const ProblemaValor& problema) {
    if (problema.clave.isEmpty()) {
        return problema.fallo.Descripcion() +
               ". Lo que no se pudo leer se muestra con su valor predeterminado.";
    }
    return problema.fallo.Descripcion() + ". Se muestra el valor predeterminado.";
}

}  // namespace

frmConfig::frmConfig(AlmacenConfig& almacen, Interaccion& interaccion, ReporteroErrores& reportero,
                     QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      almacen_(almacen),
      interaccion_(interaccion),
      reportero_(reportero) {
    setWindowTitle(Texto(kTitulo));
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        QStringLiteral("Los anchos de sangría y la línea vacía antes de cada rutina"));
    setWindowIcon(IconoConfig());
    setFont(FuenteDeVentana(font()));
    setFixedSize(EnPixeles(kAreaCliente, *this));
    CrearControles();
    OrdenarFoco();
    CargarValores();
    txtIndentar_[0]->setFocus();
    CentrarEnPantalla(*this);
}

void frmConfig::CrearControles() {
    fraIndentar_ = new QGroupBox(QStringLiteral("Indentar (en espacios)"), this);
    fraIndentar_->setObjectName(QStringLiteral("fraIndentar"));
    fraIndentar_->setGeometry(EnPixeles(kFraIndentar, *this));
    fraIndentar_->setAccessibleDescription(
        QStringLiteral("Los espacios de sangría de cada tipo de bloque, de 0 a 9"));
    for (std::size_t i = 0; i < config::kNumeroAnchos; ++i) {
        const FilaIndentar& fila = kFilas[i];
        lblIndentar_[i] = CrearEtiqueta(Texto(fila.etiqueta), fraIndentar_);
        lblIndentar_[i]->setObjectName(QStringLiteral("lblIndentar%1").arg(i));
        lblIndentar_[i]->setGeometry(EnPixeles(
            {fila.izquierdaEtiqueta, fila.arriba, fila.anchoEtiqueta, kAltoEtiqueta}, *this));

        auto* caja = new QLineEdit(QStringLiteral("3"), fraIndentar_);
        caja->setObjectName(QStringLiteral("txtIndentar%1").arg(i));
        caja->setMaxLength(1);
        caja->setInputMethodHints(Qt::ImhDigitsOnly);
        caja->setGeometry(
            EnPixeles({fila.izquierdaCaja, fila.arriba, kAnchoCaja, kAltoCaja}, *this));
        caja->installEventFilter(this);
        connect(caja, &QLineEdit::textEdited, this, [this, i] { LimitarLargo(i); });
        // Named after its own label, not after the frame around all eight.
        lblIndentar_[i]->setBuddy(caja);
        caja->setAccessibleName(Texto(fila.etiqueta));
        caja->setAccessibleDescription(QStringLiteral("Espacios de sangría de los bloques ") +
                                       Texto(fila.etiqueta) + QStringLiteral(", de 0 a 9"));
        txtIndentar_[i] = caja;
    }

    fraOtros_ = new QGroupBox(this);
    fraOtros_->setObjectName(QStringLiteral("fraOtros"));
    fraOtros_->setGeometry(EnPixeles(kFraOtros, *this));
    fraOtros_->setAccessibleName(QStringLiteral("Otros"));
    chkLineaVacia_ = new CasillaTresEstados(Texto(kTextoCasilla), fraOtros_);
    chkLineaVacia_->setObjectName(QStringLiteral("chkLineaVacia"));
    chkLineaVacia_->setTristate(true);
    chkLineaVacia_->setGeometry(EnPixeles(kChkLineaVacia, *this));
    chkLineaVacia_->setAccessibleDescription(
        QStringLiteral("Deja una línea vacía antes de cada Sub, Function y Property"));

    // Neither button is the default one: Enter in a box presses nothing.
    cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setAutoDefault(false);
    cmdAceptar_->setGeometry(EnPixeles(kCmdAceptar, *this));
    cmdAceptar_->setAccessibleDescription(QStringLiteral("Guarda los valores y cierra"));
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmConfig::Aceptar);

    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setAutoDefault(false);
    cmdCancelar_->setGeometry(EnPixeles(kCmdCancelar, *this));
    cmdCancelar_->setAccessibleDescription(QStringLiteral("Cierra sin guardar nada"));
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Boxes 0 to 6, the two buttons, box 7, then the check box.
void frmConfig::OrdenarFoco() {
    std::vector<QWidget*> orden(txtIndentar_.begin(), txtIndentar_.end() - 1);
    orden.push_back(cmdAceptar_);
    orden.push_back(cmdCancelar_);
    orden.push_back(txtIndentar_.back());
    orden.push_back(chkLineaVacia_);
    for (std::size_t i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
}

void frmConfig::CargarValores() {
    const ValoresLeidos leidos = sangrix::CargarValores(almacen_);
    MostrarValores(leidos.valores);
    for (const ProblemaValor& problema : leidos.problemas) {
        reportero_.Reportar(Lugar::CargarValores, MensajeDe(problema), problema.fallo);
    }
}

void frmConfig::MostrarValores(const ValoresConfig& valores) {
    for (std::size_t i = 0; i < config::kNumeroAnchos; ++i) {
        // A longer text can only come from outside the program; the box shows
        // it whole rather than a part that accepting would store.
        txtIndentar_[i]->setMaxLength(std::max<int>(1, valores.anchos[i].size()));
        txtIndentar_[i]->setText(valores.anchos[i]);
    }
    chkLineaVacia_->setCheckState(EstadoDeCasilla(valores.lineaVacia));
}

ValoresConfig frmConfig::LeerControles() const {
    ValoresConfig valores;
    for (std::size_t i = 0; i < config::kNumeroAnchos; ++i) {
        valores.anchos[i] = txtIndentar_[i]->text();
    }
    valores.lineaVacia = EstadoGuardado(chkLineaVacia_->checkState());
    return valores;
}

bool frmConfig::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto caja = std::find(txtIndentar_.begin(), txtIndentar_.end(), objeto);
        if (caja != txtIndentar_.end()) {
            return FiltrarTecla(static_cast<std::size_t>(caja - txtIndentar_.begin()),
                                static_cast<const QKeyEvent&>(*evento));
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Pasted text does not come through here; ValidarValores catches it.
bool frmConfig::FiltrarTecla(std::size_t /*indice*/, const QKeyEvent& tecla) {
    return TecleaCaracter(tecla) && !EsCifra(tecla.text());
}

// Once a longer stored text is edited down, the box holds one character
// again. The limit is set only when it changes, since setting it clears the
// box's undo history.
void frmConfig::LimitarLargo(std::size_t indice) {
    QLineEdit& caja = *txtIndentar_[indice];
    const int largo = std::max<int>(1, caja.text().size());
    if (largo < caja.maxLength()) {
        caja.setMaxLength(largo);
    }
}

// There is no default and no cancel button: Escape does nothing, and Enter
// presses only a button that has the focus.
void frmConfig::keyPressEvent(QKeyEvent* tecla) {
    switch (tecla->key()) {
        case Qt::Key_Escape:
            tecla->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focusWidget() == cmdAceptar_ || focusWidget() == cmdCancelar_) {
                static_cast<QPushButton*>(focusWidget())->click();
            }
            tecla->accept();
            return;
        default:
            QDialog::keyPressEvent(tecla);
    }
}

void frmConfig::Aceptar() {
    if (!ValidarValores()) {
        return;
    }
    if (!GuardarValores()) {
        return;
    }
    accept();
}

bool frmConfig::ValidarValores() {
    for (QLineEdit* caja : txtIndentar_) {
        if (!EsCifra(caja->text())) {
            Mensaje aviso;
            aviso.texto = Texto(kValorNoValido);
            aviso.titulo = Texto(aplicacion::kTitulo);
            aviso.icono = IconoMensaje::Exclamacion;
            aviso.botones = BotonesMensaje::Aceptar;
            interaccion_.MostrarMensaje(aviso);
            caja->setFocus();
            return false;
        }
    }
    return true;
}

// A store that cannot be written is reported and the dialog stays open with
// the user's values, to try again or cancel.
bool frmConfig::GuardarValores() {
    try {
        sangrix::GuardarValores(almacen_, LeerControles());
    } catch (const Fallo& fallo) {
        reportero_.Reportar(Lugar::GuardarValores,
                            fallo.Descripcion() + ". No se guardó ningún valor.", fallo);
        return false;
    }
    return true;
}

}  // namespace sangrix
