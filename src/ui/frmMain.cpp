#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <limits>
#include <utility>

#include "Aplicacion.h"
#include "BloqueoDeEntrada.h"
#include "CentrarEnPantalla.h"
#include "ComboDeEleccion.h"
#include "FuenteDeVentana.h"
#include "ListaDeRutas.h"
#include "ListaMarcable.h"
#include "Twips.h"
#include "plataforma/Senales.h"
#include "project/CargarTipos.h"
#include "project/ClickTipo.h"
#include "run/FormatearCodigoFuente.h"
#include "ui/ComboTipos.h"

// Resources of a static library are registered by hand, outside any namespace.
static void IniciarRecursos() {
    Q_INIT_RESOURCE(recursos);
}

namespace sangrix {

namespace {

enum MenuArchivo {
    kSeleccionarProyecto = 0,
    kConfiguracion = 1,
    kFormatear = 3,
    kSalir = 5,
};

// Places and sizes in twips, in the client area.
constexpr TamanoTwips kAreaCliente{6825, 3210};
constexpr LugarTwips kTxtProyecto{120, 105, 4680, 315};
constexpr LugarTwips kCboObjeto{4800, 105, 1935, 315};
constexpr LugarTwips kLstVBProj{120, 480, 6615, 1185};
constexpr LugarTwips kTxtLog{120, 1695, 6615, 1185};
constexpr LugarTwips kPgbMain{120, 2930, 6615, 255};

}  // namespace

frmMain::frmMain(Interaccion& interaccion, ReporteroErrores& reportero, AbrirAlmacen abrirAlmacen,
                 Cronometro& cronometro, AlmacenDeshacer* deshacer, AbrirRecientes abrirRecientes,
                 QWidget* padre)
    : QMainWindow(padre),
      interaccion_(interaccion),
      reportero_(reportero),
      abrirAlmacen_(std::move(abrirAlmacen)),
      cronometro_(cronometro),
      deshacer_(deshacer),
      abrirRecientes_(std::move(abrirRecientes)) {
    IniciarRecursos();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(aplicacion::kTitulo));
    setFont(FuenteDeVentana(font()));
    QIcon icono;
    icono.addFile(QStringLiteral(":/sangrix/sangrix-16.png"), QSize(16, 16));
    icono.addFile(QStringLiteral(":/sangrix/sangrix-32.png"), QSize(32, 32));
    setWindowIcon(icono);
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        QStringLiteral("Formatea los archivos marcados de un proyecto de Visual Basic 6"));
    // A project's .vbp dropped on the window opens it.
    setAcceptDrops(true);
    // A fixed border with the close box alone.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    CrearControles();
    CrearMenus();
    // The client area starts below the menu bar, on a whole screen pixel.
    menuBar()->setFixedHeight(AlPixelEntero(menuBar()->sizeHint().height(), *this));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CargarVentana();
}

frmMain::~frmMain() = default;

void frmMain::CrearControles() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("areaCliente"));
    area->setFixedSize(EnPixeles(kAreaCliente, *this));
    setCentralWidget(area);

    txtProyecto_ = new QLineEdit(area);
    txtProyecto_->setObjectName(QStringLiteral("txtProyecto"));
    txtProyecto_->setGeometry(EnPixeles(kTxtProyecto, *this));
    txtProyecto_->setReadOnly(true);
    txtProyecto_->setAccessibleName(QStringLiteral("Proyecto"));
    txtProyecto_->setAccessibleDescription(QStringLiteral("La ruta del proyecto elegido"));

    cboObjeto_ = new ComboDeEleccion(area);
    cboObjeto_->setObjectName(QStringLiteral("cboObjeto"));
    cboObjeto_->setGeometry(EnPixeles(kCboObjeto, *this));
    cboObjeto_->setEditable(false);
    cboObjeto_->setAccessibleName(QStringLiteral("Tipo de miembro"));
    cboObjeto_->setAccessibleDescription(
        QStringLiteral("El tipo de los miembros del proyecto que se listan"));
    // A kind the user picks lists again what stays of the ticked entries.
    cboObjeto_->SetAlElegir([this] { ListarTipo(true); });

    lstVBProj_ = new ListaMarcable(area);
    lstVBProj_->setObjectName(QStringLiteral("lstVBProj"));
    lstVBProj_->setGeometry(EnPixeles(kLstVBProj, *this));
    // Every entry takes the measure of the first, which the delegate makes
    // that of the longest; a path that still does not fit loses the start of
    // its folders, never the file's name.
    lstVBProj_->setUniformItemSizes(true);
    delegado_ = new DelegadoDeRutas(lstVBProj_);
    lstVBProj_->setItemDelegate(delegado_);
    lstVBProj_->setTextElideMode(Qt::ElideLeft);
    lstVBProj_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The mark of a member found nowhere stands as tall as a line of text.
    const int lado = lstVBProj_->fontMetrics().height();
    lstVBProj_->setIconSize(QSize(lado, lado));
    lstVBProj_->setAccessibleName(QStringLiteral("Archivos del proyecto"));
    lstVBProj_->setAccessibleDescription(
        QStringLiteral("Marque los archivos que se van a formatear"));
    lstVBProj_->installEventFilter(this);
    lstVBProj_->viewport()->installEventFilter(this);
    connect(lstVBProj_->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& desde, const QModelIndex& hasta, const QList<int>& roles) {
                if (!roles.contains(Qt::CheckStateRole)) {
                    return;
                }
                if (restaurandoMarcas_) {
                    return;
                }
                for (int fila = desde.row(); fila <= hasta.row(); ++fila) {
                    CambiarMarca(lstVBProj_->item(fila)->checkState() == Qt::Checked);
                }
            });

    txtLog_ = new QPlainTextEdit(area);
    txtLog_->setObjectName(QStringLiteral("txtLog"));
    txtLog_->setGeometry(EnPixeles(kTxtLog, *this));
    txtLog_->setReadOnly(true);
    // Read-only, yet with a caret the keyboard can move and select with.
    txtLog_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setTabChangesFocus(true);
    txtLog_->setAccessibleName(QStringLiteral("Registro"));
    txtLog_->setAccessibleDescription(
        QStringLiteral("Lo que hizo el último formateo, archivo por archivo, con los motivos"));

    pgbMain_ = new QProgressBar(area);
    pgbMain_->setObjectName(QStringLiteral("pgbMain"));
    pgbMain_->setGeometry(EnPixeles(kPgbMain, *this));
    pgbMain_->setRange(0, 100);
    pgbMain_->setValue(0);
    pgbMain_->setTextVisible(false);
    pgbMain_->setAccessibleName(QStringLiteral("Progreso del formateo"));
    pgbMain_->setAccessibleDescription(
        QStringLiteral("La parte de los archivos marcados cuyo formateo empezó"));

    setTabOrder(txtProyecto_, txtLog_);
    setTabOrder(txtLog_, cboObjeto_);
    setTabOrder(cboObjeto_, lstVBProj_);
}

void frmMain::CrearMenus() {
    mnuArchivo_ = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuArchivo_->setObjectName(QStringLiteral("mnuArchivo"));
    const std::array<QString, 6> titulos{
        QStringLiteral("Seleccionar &proyecto"),
        QStringLiteral("&Configuración..."),
        QStringLiteral("-"),
        QStringLiteral("&Formatear código fuente"),
        QStringLiteral("-"),
        QStringLiteral("&Salir"),
    };
    for (int i = 0; i < static_cast<int>(titulos.size()); ++i) {
        QAction* accion = mnuArchivo_->addAction(titulos[i]);
        accion->setObjectName(QStringLiteral("mnuArch%1").arg(i));
        // A separator's caption is no text to draw: some styles would show it.
        if (titulos[i] == u'-') {
            accion->setText(QString());
            accion->setSeparator(true);
        }
        connect(accion, &QAction::triggered, this, [this, i] { PulsarMenuArchivo(i); });
        mnuArch_[i] = accion;
    }

    // Beside the six items, each after the one it goes with.
    mnuRecientes_ = new QMenu(QStringLiteral("Proyectos &recientes"), mnuArchivo_);
    mnuRecientes_->setObjectName(QStringLiteral("mnuRecientes"));
    mnuArchivo_->insertMenu(mnuArch_[kConfiguracion], mnuRecientes_);
    connect(mnuRecientes_, &QMenu::aboutToShow, this, [this] { LlenarRecientes(); });
    LlenarRecientes();

    mnuVerCambios_ = new QAction(QStringLiteral("&Ver cambios..."), mnuArchivo_);
    mnuVerCambios_->setObjectName(QStringLiteral("mnuVerCambios"));
    connect(mnuVerCambios_, &QAction::triggered, this, [this] { VerCambios(); });
    mnuDeshacer_ = new QAction(QStringLiteral("&Deshacer el último formateo"), mnuArchivo_);
    mnuDeshacer_->setObjectName(QStringLiteral("mnuDeshacer"));
    connect(mnuDeshacer_, &QAction::triggered, this, [this] { Deshacer(); });
    mnuArchivo_->insertActions(mnuArch_[kFormatear + 1], {mnuVerCambios_, mnuDeshacer_});

    mnuAbout_ = menuBar()->addAction(QStringLiteral("Acerca de &Sangrix"));
    mnuAbout_->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout_, &QAction::triggered, this, [this] { PulsarAcercaDe(); });

    mnuPopup_ = new QMenu(QStringLiteral("PopupMenu"), this);
    mnuPopup_->setObjectName(QStringLiteral("mnuPopup"));
    const std::array<QString, 2> seleccion{QStringLiteral("Marcar todos"),
                                           QStringLiteral("Desmarcar todos")};
    for (int i = 0; i < static_cast<int>(seleccion.size()); ++i) {
        QAction* accion = mnuPopup_->addAction(seleccion[i]);
        accion->setObjectName(QStringLiteral("mnuSelec%1").arg(i));
        connect(accion, &QAction::triggered, this, [this, i] { PulsarSeleccion(i); });
        mnuSelec_[i] = accion;
    }
}

void frmMain::CargarVentana() {
    SetFormatearHabilitado(false);
    ActualizarDeshacer();
    tipos_ = std::make_unique<ComboTipos>(*cboObjeto_, [this] { ElegirTipo(); });
    CargarTipos(*tipos_);
}

void frmMain::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (!centrada_) {
        centrada_ = true;
        CentrarEnPantalla(*this);
    }
}

// During a run the close box asks whether to stop it after the file at
// hand; the window stays, to show what was done. While the view of changes
// reads the files, the window waits for it.
void frmMain::closeEvent(QCloseEvent* evento) {
    if (formateando_ || juzgando_) {
        evento->ignore();
        PedirDetencion();
        return;
    }
    QMainWindow::closeEvent(evento);
}

void frmMain::PedirDetencion() {
    if (!formateando_ || detener_ || preguntando_) {
        return;
    }
    // No is the default: a stray key keeps the run going.
    const Mensaje pregunta =
        PreguntaSiNo(QStringLiteral("¿Detener el formateo después del archivo actual?"),
                     QString::fromUtf8(aplicacion::kTitulo));
    preguntando_ = true;
    detener_ = interaccion_.MostrarMensaje(pregunta) == RespuestaMensaje::Si;
    preguntando_ = false;
}

bool frmMain::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lstVBProj_ || objeto == lstVBProj_->viewport()) {
        if (FiltrarLista(objeto, evento)) {
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// True when the event was handled here and goes no further.
bool frmMain::FiltrarLista(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (objeto != lstVBProj_->viewport()) {
                return false;
            }
            const auto* raton = static_cast<QMouseEvent*>(evento);
            // The menu opens over the list as it is: the right button does
            // not move the current entry.
            if (raton->button() == Qt::RightButton) {
                return true;
            }
            // The list leaves the current entry alone when its tick box is
            // pressed; the tick change is only counted for a current entry.
            if (evento->type() == QEvent::MouseButtonPress && raton->button() == Qt::LeftButton) {
                if (QListWidgetItem* entrada = lstVBProj_->itemAt(raton->position().toPoint())) {
                    lstVBProj_->setCurrentItem(entrada);
                }
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (objeto == lstVBProj_->viewport()) {
                const auto* raton = static_cast<QMouseEvent*>(evento);
                SoltarBotonSobreLista(raton->button(), raton->globalPosition().toPoint());
            }
            return false;
        case QEvent::KeyPress: {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool menu =
                tecla->key() == Qt::Key_Menu ||
                (tecla->key() == Qt::Key_F10 && tecla->modifiers() == Qt::ShiftModifier);
            if (!menu) {
                return false;
            }
            MostrarMenuDeLista();
            return true;
        }
        case QEvent::ContextMenu:
            // The keyboard's own request; the mouse's is the button release.
            if (static_cast<QContextMenuEvent*>(evento)->reason() == QContextMenuEvent::Keyboard) {
                MostrarMenuDeLista();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void frmMain::PulsarMenuArchivo(int indice) {
    switch (indice) {
        case kSeleccionarProyecto:
            ElegirProyecto();
            break;
        case kConfiguracion:
            MostrarConfiguracion();
            break;
        case kFormatear:
            Formatear();
            break;
        case kSalir:
            close();
            break;
        default:
            break;
    }
}

void frmMain::PulsarAcercaDe() {
    MostrarAcercaDe();
}

// A name left from the previous use is the dialog's answer when it is
// cancelled, so cancelling lists that project again and empties the log.
void frmMain::ElegirProyecto() {
    const QPointer<QWidget> foco = QApplication::focusWidget();
    DialogoAbrir dialogo;
    dialogo.titulo = QStringLiteral("Seleccionar proyecto");
    dialogo.filtro = QStringLiteral("Proyecto VB (*.vbp)");
    dialogo.nombreArchivo = nombreDialogo_;
    if (const std::optional<QString> elegido = interaccion_.ElegirArchivo(dialogo)) {
        nombreDialogo_ = *elegido;
    }
    if (!nombreDialogo_.isEmpty()) {
        AbrirProyecto(nombreDialogo_);
    }
    DevolverFoco(foco);
}

void frmMain::AbrirProyecto(const QString& ruta) {
    nombreDialogo_ = ruta;
    txtProyecto_->setText(QDir::toNativeSeparators(ruta));
    rutaProyecto_ = ruta;
    txtLog_->clear();
    ElegirTipo();
    RecordarProyecto(ruta);
}

void frmMain::ElegirTipo() {
    ListarTipo(false);
}

void frmMain::ListarTipo(bool conservarMarcas) {
    const QSet<QString> marcadas = conservarMarcas ? ClavesMarcadas() : QSet<QString>();
    listando_ = true;
    listadoFallido_ = false;
    lineasDeMiembro_ = 0;
    rechazados_.clear();
    ClickTipo(rutaProyecto_, cboObjeto_->currentText(), *this, *this);
    listando_ = false;
    OrdenarLista();
    RestaurarMarcas(marcadas);
    for (const QString& rechazo : std::exchange(rechazados_, {})) {
        SetLog(rechazo.toStdString());
    }
    // A file that is no project (a binary file, another program's) lists
    // nothing: it is said, not left to an empty list.
    if (!rutaProyecto_.isEmpty() && !listadoFallido_ && lineasDeMiembro_ == 0) {
        const QString tipo = cboObjeto_->currentIndex() == 0
                                 ? QString()
                                 : QStringLiteral(" de tipo ") + cboObjeto_->currentText();
        SetLog(
            ("No se encontró ninguna línea de miembro" + tipo + " en el proyecto " + rutaProyecto_)
                .toStdString());
    }
}

// The entries are measured once sorted, each distinct text once: a path named
// many times is measured once.
void frmMain::OrdenarLista() {
    if (pendientes_.empty()) {
        return;
    }
    QStringList textos;
    textos.reserve(static_cast<qsizetype>(pendientes_.size()));
    for (const auto& entrada : pendientes_) {
        textos.append(entrada->text());
    }
    const std::vector<qsizetype> orden = OrdenDeLista(textos);
    const QFontMetrics metricas(lstVBProj_->font());
    int ancho = delegado_->AnchoDelTexto();
    const QString* anterior = nullptr;
    for (const qsizetype i : orden) {
        if (anterior == nullptr || *anterior != textos[i]) {
            ancho = std::max(ancho, metricas.horizontalAdvance(textos[i]));
        }
        anterior = &textos[i];
    }
    delegado_->SetAnchoDelTexto(ancho);
    for (const qsizetype i : orden) {
        lstVBProj_->addItem(pendientes_[static_cast<std::size_t>(i)].release());
    }
    pendientes_.clear();
}

void frmMain::CambiarMarca(bool marcada) {
    if (lstVBProj_->currentRow() == -1) {
        return;
    }
    // Held at its limits: past them the counter would wrap and switch the
    // command the wrong way.
    constexpr std::int16_t kMaximo = std::numeric_limits<std::int16_t>::max();
    constexpr std::int16_t kMinimo = std::numeric_limits<std::int16_t>::min();
    if (marcada) {
        if (archivosMarcados_ < kMaximo) {
            ++archivosMarcados_;
        }
        SetFormatearHabilitado(true);
    } else {
        if (archivosMarcados_ > kMinimo) {
            --archivosMarcados_;
        }
        if (archivosMarcados_ == 0) {
            SetFormatearHabilitado(false);
        }
    }
}

void frmMain::SoltarBotonSobreLista(Qt::MouseButton boton, const QPoint& posicionGlobal) {
    if (boton == Qt::RightButton && lstVBProj_->count() > 0) {
        mnuPopup_->popup(posicionGlobal);
    }
}

// From the keyboard the menu opens below the current entry, or at the top of
// the list when there is none.
void frmMain::MostrarMenuDeLista() {
    if (lstVBProj_->count() == 0) {
        return;
    }
    QPoint lugar;
    if (QListWidgetItem* actual = lstVBProj_->currentItem()) {
        lstVBProj_->scrollToItem(actual);
        lugar = lstVBProj_->visualItemRect(actual).bottomLeft();
    }
    mnuPopup_->popup(lstVBProj_->viewport()->mapToGlobal(lugar));
}

void frmMain::PulsarSeleccion(int indice) {
    const int actual = lstVBProj_->currentRow();
    const Qt::CheckState marca = indice == 0 ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lstVBProj_->count(); ++i) {
        lstVBProj_->item(i)->setCheckState(marca);
    }
    lstVBProj_->setCurrentRow(actual);
}

// Whatever the person clicks or types while the run lasts is dropped, not
// kept to act once the window is unlocked. A run that locked the window ends
// its log with the line that sums it up.
void frmMain::Formatear() {
    const QPointer<QWidget> foco = QApplication::focusWidget();
    formateando_ = true;
    detener_ = false;
    ResumenFormateo resumen;
    {
        const BloqueoDeEntrada bloqueo([this] { PedirDetencion(); });
        resumen = FormatearCodigoFuente(*this, interaccion_, cronometro_, abrirAlmacen_, Marcados(),
                                        {}, rutaProyecto_, deshacer_);
    }
    formateando_ = false;
    if (resumen.empezado) {
        SetLog(TextoResumen(resumen));
        if (resumen.escritos > 0 && !resumen.copias.isEmpty()) {
            SetLog("Copias para deshacer: " + resumen.copias.toStdString());
        }
        if (resumen.fallidos > 0 || !resumen.rechazados.empty()) {
            SetLog("Los detalles quedan anotados en " + reportero_.RutaDelLog().toStdString());
        }
    }
    ActualizarDeshacer();
    DevolverFoco(foco);
    // A SIGINT or SIGTERM during the run ends the program once the run has
    // finished the file at hand, as it would have ended it at once.
    if (resumen.senal != 0) {
        QCoreApplication::exit(plataforma::EstadoDeSalidaPorSenal(resumen.senal));
    }
}

// "Ver cambios" goes with the command whose changes it shows.
void frmMain::SetFormatearHabilitado(bool habilitado) {
    mnuArch_[kFormatear]->setEnabled(habilitado);
    mnuVerCambios_->setEnabled(habilitado);
}

}  // namespace sangrix
