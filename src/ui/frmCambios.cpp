#include "frmCambios.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "Aplicacion.h"
#include "ColoresDeDiferencia.h"
#include "FuenteDeVentana.h"
#include "TextoDeAyuda.h"
#include "diferencias/DiferenciaUnificada.h"
#include "errors/Cp1252.h"

namespace sangrix {

namespace {

bool SeLista(const CambioPrevisto& cambio) {
    return cambio.desenlace != Desenlace::SinCambios;
}

QString NombreDe(const CambioPrevisto& cambio) {
    return cambio.archivo.noEncontrado.isEmpty() ? cambio.archivo.ruta
                                                 : cambio.archivo.noEncontrado;
}

QString Contar(std::size_t cuantos, const char* uno, const char* varios) {
    return QString::number(cuantos) + u' ' + QString::fromUtf8(cuantos == 1 ? uno : varios);
}

}  // namespace

frmCambios::frmCambios(std::vector<CambioPrevisto> cambios, const ConfigIndentacion& config,
                       const QString& carpeta, QWidget* padre)
    : QDialog(padre), carpeta_(carpeta), config_(config) {
    setObjectName(QStringLiteral("frmCambios"));
    setWindowTitle(QStringLiteral("Ver cambios - ") + QString::fromUtf8(aplicacion::kTitulo));
    setFont(FuenteDeVentana(font()));
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        QStringLiteral("Lo que el formateo haría a los archivos marcados; no se escribe nada"));
    std::size_t sinCambios = 0;
    for (CambioPrevisto& cambio : cambios) {
        if (SeLista(cambio)) {
            cambios_.push_back(std::move(cambio));
        } else {
            ++sinCambios;
        }
    }
    CrearControles();
    Llenar();
    const auto cambian = static_cast<std::size_t>(std::count_if(
        cambios_.begin(), cambios_.end(),
        [](const CambioPrevisto& c) { return c.desenlace == Desenlace::PorFormatear; }));
    lblResumen_->setText(
        Contar(cambian, "archivo cambiaría", "archivos cambiarían") + QStringLiteral(", ") +
        Contar(cambios_.size() - cambian, "no se formatearía", "no se formatearían") +
        QStringLiteral(", ") + Contar(sinCambios, "ya está formateado", "ya están formateados") +
        QStringLiteral("."));
    lblResumen_->setAccessibleName(lblResumen_->text());
    if (lstCambios_->count() > 0) {
        lstCambios_->setCurrentRow(0);
    }
    lstCambios_->setFocus();
}

void frmCambios::CrearControles() {
    lstCambios_ = new QListWidget(this);
    lstCambios_->setObjectName(QStringLiteral("lstCambios"));
    lstCambios_->setTextElideMode(Qt::ElideLeft);
    const int lado = lstCambios_->fontMetrics().height();
    lstCambios_->setIconSize(QSize(lado, lado));
    lstCambios_->setAccessibleName(QStringLiteral("Archivos"));
    lstCambios_->setAccessibleDescription(
        QStringLiteral("Los archivos que cambiarían y los que no se formatearían, con el motivo"));
    connect(lstCambios_, &QListWidget::currentRowChanged, this, &frmCambios::MostrarArchivo);

    txtDiferencia_ = new QPlainTextEdit(this);
    txtDiferencia_->setObjectName(QStringLiteral("txtDiferencia"));
    txtDiferencia_->setReadOnly(true);
    txtDiferencia_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    txtDiferencia_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDiferencia_->setTabChangesFocus(true);
    QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fija.setPointSize(font().pointSize() + 1);
    txtDiferencia_->setFont(fija);
    txtDiferencia_->setAccessibleName(QStringLiteral("Diferencias"));
    txtDiferencia_->setAccessibleDescription(QStringLiteral(
        "Las líneas que el formateo quitaría, con un menos, y las que pondría, con un más"));
    new ColoresDeDiferencia(txtDiferencia_->document());  // the document keeps it

    auto* division = new QSplitter(this);
    division->setObjectName(QStringLiteral("divCambios"));
    division->addWidget(lstCambios_);
    division->addWidget(txtDiferencia_);
    division->setStretchFactor(0, 1);
    division->setStretchFactor(1, 2);

    lblResumen_ = new QLabel(this);
    lblResumen_->setObjectName(QStringLiteral("lblResumen"));
    lblResumen_->setTextFormat(Qt::PlainText);
    lblResumen_->setWordWrap(true);

    cmdFormatear_ = new QPushButton(QStringLiteral("&Formatear"), this);
    cmdFormatear_->setObjectName(QStringLiteral("cmdFormatear"));
    cmdFormatear_->setAutoDefault(false);
    cmdFormatear_->setAccessibleDescription(
        QStringLiteral("Cierra esta vista y formatea los archivos marcados, tras confirmarlo"));
    connect(cmdFormatear_, &QPushButton::clicked, this, &QDialog::accept);
    cmdCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar_->setAutoDefault(false);
    cmdCerrar_->setAccessibleDescription(QStringLiteral("Cierra esta vista sin escribir nada"));
    connect(cmdCerrar_, &QPushButton::clicked, this, &QDialog::reject);

    auto* botones = new QHBoxLayout;
    botones->addWidget(lblResumen_, 1);
    botones->addWidget(cmdFormatear_);
    botones->addWidget(cmdCerrar_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(division, 1);
    columna->addLayout(botones);

    // Room for a line of code and its path, within the screen.
    const QScreen* pantalla = screen() != nullptr ? screen() : QApplication::primaryScreen();
    const QRect disponible =
        pantalla != nullptr ? pantalla->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metricas(fija);
    resize(std::min(metricas.averageCharWidth() * 130, disponible.width() * 9 / 10),
           std::min(metricas.lineSpacing() * 34, disponible.height() * 8 / 10));
}

// A file is named from the project's folder, which the view's width holds.
void frmCambios::Llenar() {
    const QIcon aviso = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QDir carpeta(carpeta_);
    for (const CambioPrevisto& cambio : cambios_) {
        const QString nombre =
            cambio.archivo.ruta.isEmpty() || carpeta_.isEmpty()
                ? NombreDe(cambio)
                : QDir::toNativeSeparators(carpeta.relativeFilePath(cambio.archivo.ruta));
        auto* entrada = new QListWidgetItem(nombre, lstCambios_);
        if (cambio.desenlace == Desenlace::PorFormatear) {
            entrada->setToolTip(TextoDeAyudaDeRuta(NombreDe(cambio)));
            entrada->setData(Qt::AccessibleDescriptionRole, NombreDe(cambio));
            continue;
        }
        // The mark and the words say the same, for a reader of the screen too.
        const QString motivo = QString::fromStdString(cambio.motivo);
        entrada->setIcon(aviso);
        entrada->setText(nombre + QStringLiteral(" (no se formatearía)"));
        entrada->setToolTip(TextoDeAyudaDeRuta(motivo));
        entrada->setData(Qt::AccessibleDescriptionRole, motivo);
    }
    cmdFormatear_->setEnabled(std::any_of(
        cambios_.begin(), cambios_.end(),
        [](const CambioPrevisto& c) { return c.desenlace == Desenlace::PorFormatear; }));
    if (cambios_.empty()) {
        txtDiferencia_->setPlainText(QStringLiteral("Ningún archivo marcado cambiaría."));
    }
}

// Each file is read and formatted again when it is chosen: the pane shows
// what the file holds now, and no more than one file's texts are kept.
void frmCambios::MostrarArchivo(int fila) {
    if (fila < 0 || fila >= static_cast<int>(cambios_.size())) {
        return;
    }
    const CambioPrevisto& elegido = cambios_[static_cast<std::size_t>(fila)];
    diferencia_.clear();
    if (elegido.desenlace != Desenlace::PorFormatear) {
        txtDiferencia_->setPlainText(QString::fromStdString(elegido.motivo));
        return;
    }
    const TextosDelCambio textos = LeerCambio(elegido.archivo, config_);
    if (textos.cambio.desenlace != Desenlace::PorFormatear) {
        txtDiferencia_->setPlainText(QString::fromStdString(
            textos.cambio.motivo.empty() ? "El archivo cambió: ya no se formatearía igual."
                                         : textos.cambio.motivo));
        return;
    }
    // The files' bytes are Windows-1252; the header's path is put in the same.
    diferencia_ = cp1252::HaciaUtf8(diferencias::DiferenciaUnificada(
        textos.antes, textos.despues, cp1252::DesdeUtf8(elegido.archivo.ruta.toStdString())));
    txtDiferencia_->setPlainText(QString::fromStdString(diferencia_));
}

}  // namespace sangrix
