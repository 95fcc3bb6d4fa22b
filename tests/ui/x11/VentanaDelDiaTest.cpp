// Under a real X server with a window manager: the view of a run's changes,
// undoing a run, stopping one, the reasons in the log, boxes that fit a
// small screen, and the small things of a day's work (the focus, the kind
// combo, recent projects, a dropped project, the file dialog in Spanish).
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

#include "Controles.h"
#include "EnX11.h"
#include "ui/CajaMensaje.h"
#include "ui/CargarTraducciones.h"
#include "ui/ComboDeEleccion.h"
#include "ui/InteraccionQt.h"
#include "ui/TextoDeAyuda.h"
#include "ui/frmCambios.h"

namespace sangrix {
namespace {

using prueba::AlAbrirse;
using prueba::Leer;
using prueba::Xdotool;

constexpr const char* kSinFormato = "Attribute VB_Name = \"m\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";
constexpr const char* kEscrito =
    "Attribute VB_Name = \"m\"\r\n\r\nSub A()\r\n   x = 1\r\nEnd Sub\r\n";
constexpr const char* kAbierto = "Attribute VB_Name = \"m\"\r\nSub B()\r\nIf x Then\r\n";

// The hunks of a unified diff: everything from its first "@@" line on, so
// that two diffs of the same texts compare whatever their headers say.
std::string Trozos(const std::string& diferencia) {
    const std::size_t inicio = diferencia.find("\n@@");
    return inicio == std::string::npos ? std::string() : diferencia.substr(inicio + 1);
}

std::string DiffDelCli(const QString& ruta) {
    QProcess cli;
    cli.start(QStringLiteral(SANGRIX_CLI), {QStringLiteral("--diff"), ruta});
    EXPECT_TRUE(cli.waitForFinished(30000));
    return cli.readAllStandardOutput().toStdString();
}

class VentanaDelDiaTest : public prueba::VentanaEnX11 {
  protected:
    void SetUp() override {
        VentanaEnX11::SetUp();
        if (IsSkipped()) {
            return;
        }
        prueba::MostrarActiva(*ventana_);
    }

    // A project of `cuantos` modules m1… that need formatting, all ticked.
    QStringList ProyectoMarcado(int cuantos) {
        QByteArray lineas;
        QStringList rutas;
        for (int i = 1; i <= cuantos; ++i) {
            const QString nombre = QStringLiteral("m%1.bas").arg(i);
            rutas << Crear(nombre, kSinFormato);
            lineas += "Module=M" + QByteArray::number(i) + "; " + nombre.toLatin1() + "\r\n";
        }
        ElegirProyecto(EscribirProyecto(lineas));
        MarcarTodas();
        return rutas;
    }

    void MarcarTodas() {
        ClicEnMarca(0);
        Accion("mnuSelec0")->trigger();
    }

    QString TextoDelLog() const { return Log()->toPlainText(); }
};

// The view lists what would change and what would be refused, shows the
// hunks --diff prints for the same file, and writes nothing; "Formatear"
// starts the run, after the run's own confirmation.
TEST_F(VentanaDelDiaTest, ViewOfChangesShowsTheHunksOfDiffAndWritesNothing) {
    const QString a = Crear("a.bas", kSinFormato);
    const QString b = Crear("b.bas", kAbierto);
    const QString c = Crear("c.bas", kEscrito);
    ElegirProyecto(EscribirProyecto("Module=A; a.bas\r\nModule=B; b.bas\r\nModule=C; c.bas\r\n"));
    MarcarTodas();

    QStringList entradas;
    std::string diferencia;
    QString motivo;
    AlAbrirse<frmCambios>([&](frmCambios& vista) {
        auto& lista = prueba::Hijo<QListWidget>(vista, "lstCambios");
        for (int i = 0; i < lista.count(); ++i) {
            entradas << lista.item(i)->text();
        }
        diferencia = vista.DiferenciaMostrada();
        lista.setCurrentRow(1);
        motivo = prueba::Hijo<QPlainTextEdit>(vista, "txtDiferencia").toPlainText();
        prueba::Hijo<QPushButton>(vista, "cmdCerrar").click();
    });
    Accion("mnuVerCambios")->trigger();

    // Named from the project's folder.
    EXPECT_EQ(entradas, (QStringList{"a.bas", "b.bas (no se formatearía)"}));
    EXPECT_EQ(motivo, "No se formateó el archivo " + b + ":3: If abierto en la línea 3 sin End If");
    const std::string delCli = DiffDelCli(a);
    ASSERT_FALSE(Trozos(delCli).empty()) << delCli;
    EXPECT_EQ(Trozos(diferencia), Trozos(delCli));
    EXPECT_EQ(Leer(a), kSinFormato);
    EXPECT_EQ(Leer(b), kAbierto);
    EXPECT_EQ(Leer(c), kEscrito);

    AlAbrirse<frmCambios>(
        [](frmCambios& vista) { prueba::Hijo<QPushButton>(vista, "cmdFormatear").click(); });
    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuVerCambios")->trigger();
    ASSERT_FALSE(interaccion_.mensajes.empty());
    EXPECT_TRUE(interaccion_.mensajes.back().texto.startsWith("Se va a formatear 3 archivo(s)."));
    EXPECT_EQ(Leer(a), kEscrito);
}

// Undo puts back the files that still hold what the run wrote, names the
// one edited since, and is not offered again for that run.
TEST_F(VentanaDelDiaTest, UndoAfterARunGivesBackTheOldBytesButNotOverAFileEditedSince) {
    const QStringList rutas = ProyectoMarcado(3);
    EXPECT_FALSE(Accion("mnuDeshacer")->isEnabled());
    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuArch3")->trigger();
    ASSERT_EQ(Leer(rutas[0]), kEscrito);
    ASSERT_TRUE(Accion("mnuDeshacer")->isEnabled());
    EXPECT_TRUE(TextoDelLog().contains("Copias para deshacer: " + CarpetaDeshacer()));
    prueba::Escribir(rutas[1], "Sub Otra()\r\nEnd Sub\r\n");

    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuDeshacer")->trigger();

    EXPECT_TRUE(interaccion_.mensajes.back().texto.startsWith(
        "Se va a devolver su contenido anterior a 3 archivo(s) del formateo del "));
    EXPECT_EQ(Leer(rutas[0]), kSinFormato);
    EXPECT_EQ(Leer(rutas[1]), "Sub Otra()\r\nEnd Sub\r\n");
    EXPECT_EQ(Leer(rutas[2]), kSinFormato);
    const QString log = TextoDelLog();
    EXPECT_TRUE(
        log.contains("No se restauró el archivo " + rutas[1] + ": cambió después del formateo"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Restaurados 2, ya como antes 0, sin restaurar 1"));
    EXPECT_FALSE(Accion("mnuDeshacer")->isEnabled());
}

// Escape, or the close box (Alt+F4 through the window manager), in the
// middle of a run: the run asks, stops after the file at hand, and every
// file holds its old bytes or its new ones, as the log says; undo puts back
// exactly those written.
class DetenerTest : public VentanaDelDiaTest, public testing::WithParamInterface<const char*> {};

TEST_P(DetenerTest, StopsAfterTheFileAtHandAndTheLogAndUndoAgree) {
    const QStringList rutas = ProyectoMarcado(8);
    bool enviada = false;
    QObject::connect(Log(), &QPlainTextEdit::textChanged, ventana_.get(), [&] {
        if (!enviada && TextoDelLog().contains("Formateando archivo " + rutas[1])) {
            enviada = true;
            Xdotool({"key", GetParam()});
        }
    });
    interaccion_.respuestas = {RespuestaMensaje::Si, RespuestaMensaje::Si};
    Accion("mnuArch3")->trigger();

    ASSERT_EQ(interaccion_.mensajes.size(), 2u);
    EXPECT_EQ(interaccion_.mensajes[1].texto, "¿Detener el formateo después del archivo actual?");
    EXPECT_EQ(interaccion_.mensajes[1].predeterminado, 1);
    EXPECT_TRUE(ventana_->isVisible());
    const QString log = TextoDelLog();
    EXPECT_TRUE(log.contains("Formateo detenido: quedan archivos sin formatear"))
        << log.toStdString();
    QStringList escritos;
    for (const QString& ruta : rutas) {
        const bool alcanzado = log.contains("Formateando archivo " + ruta + '\n');
        EXPECT_NE(alcanzado, log.contains("No se llegó al archivo " + ruta + '\n'));
        EXPECT_EQ(Leer(ruta), alcanzado ? kEscrito : kSinFormato) << ruta.toStdString();
        if (alcanzado) {
            escritos << ruta;
        }
    }
    ASSERT_GE(escritos.size(), 2);
    ASSERT_LT(escritos.size(), rutas.size());
    EXPECT_TRUE(log.contains(QStringLiteral("Escritos %1, ya formateados 0, no formateados 0, con "
                                            "error 0, sin llegar a %2, en ")
                                 .arg(escritos.size())
                                 .arg(rutas.size() - escritos.size())));

    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuDeshacer")->trigger();
    for (const QString& ruta : rutas) {
        EXPECT_EQ(Leer(ruta), kSinFormato) << ruta.toStdString();
    }
    EXPECT_TRUE(TextoDelLog().contains(
        QStringLiteral("Restaurados %1, ya como antes 0, sin restaurar 0").arg(escritos.size())));
}

INSTANTIATE_TEST_SUITE_P(Teclas, DetenerTest, testing::Values("Escape", "alt+F4"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Escape" : "CierreDeVentana");
                         });

// Answering No lets the run go on to its end.
TEST_F(VentanaDelDiaTest, AnsweringNoToTheStopQuestionLetsTheRunFinish) {
    const QStringList rutas = ProyectoMarcado(3);
    bool enviada = false;
    QObject::connect(Log(), &QPlainTextEdit::textChanged, ventana_.get(), [&] {
        if (!enviada && TextoDelLog().contains("Formateando archivo " + rutas[0])) {
            enviada = true;
            Xdotool({"key", "Escape"});
        }
    });
    interaccion_.respuestas = {RespuestaMensaje::Si, RespuestaMensaje::No};
    Accion("mnuArch3")->trigger();
    EXPECT_EQ(interaccion_.mensajes.size(), 2u);
    for (const QString& ruta : rutas) {
        EXPECT_EQ(Leer(ruta), kEscrito);
    }
}

// Each failure's reason stands on the line that names the file, a project
// with no member line says so, and the summary names what was not reached.
TEST_F(VentanaDelDiaTest, EveryReasonIsInTheLog) {
    prueba::Escribir(Miembro("Binario.vbp"), QByteArray("\x00\x01\x02\xff\xfe", 5));
    ElegirProyecto(Miembro("Binario.vbp"));
    EXPECT_EQ(TextoDelLog(), "No se encontró ninguna línea de miembro en el proyecto " +
                                 Miembro("Binario.vbp") + "\n");

    const QString a = Crear("a.bas", kSinFormato);
    const QString b = Crear("b.bas", kSinFormato);
    ASSERT_TRUE(QFile::setPermissions(b, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString c = Crear("c.bas", kSinFormato);
    ElegirProyecto(EscribirProyecto(
        "Module=A; a.bas\r\nModule=B; b.bas\r\nModule=C; c.bas\r\nModule=F; ..\\Falta.bas\r\n"));
    MarcarTodas();
    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuArch3")->trigger();

    const QString log = TextoDelLog();
    EXPECT_TRUE(log.contains("Formateando archivo \"..\\Falta.bas\" del proyecto (buscado como "))
        << log.toStdString();
    EXPECT_TRUE(log.contains("No se pudo abrir el archivo \"..\\Falta.bas\" del proyecto"));
    EXPECT_TRUE(
        log.contains("No se pudo escribir el archivo " + b + ": el archivo es de solo lectura"));
    EXPECT_TRUE(log.contains("No se llegó al archivo " + c + "\n"));
    EXPECT_TRUE(log.contains("sin llegar a 1, en "));
    EXPECT_TRUE(log.contains("Los detalles quedan anotados en " + CarpetaLog() + "/Errores.log"));
}

// The box of a write failure naming a path of 5,000 characters, on a screen
// of 800 × 600: it fits with its button, and its whole text can be selected.
TEST_F(VentanaDelDiaTest, AnErrorBoxNamingAFiveThousandCharacterPathFitsTheScreen) {
    const QString ruta =
        QStringLiteral("/") + QStringLiteral("carpeta-de-nombre-largo/").repeated(209) + "a.bas";
    ASSERT_GE(ruta.size(), 5000);
    Mensaje mensaje;
    mensaje.texto = "Hubo un error al intentar formatear el archivo:\r\n" + ruta;
    mensaje.titulo = "Sangrix";
    InteraccionQt real;
    real.SetPadre(ventana_.get());

    QRect caja, boton, pantalla;
    QString seleccionado;
    AlAbrirse<CajaMensaje>([&](CajaMensaje& abierta) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&abierta));
        QTest::qWait(200);  // the window manager's frame
        caja = abierta.frameGeometry();
        pantalla = abierta.screen()->availableGeometry();
        auto& aceptar = prueba::Hijo<QPushButton>(abierta, "cmdAceptar");
        boton = QRect(aceptar.mapToGlobal(QPoint(0, 0)), aceptar.size());
        auto& texto = prueba::Hijo<QPlainTextEdit>(abierta, "txtMensaje");
        texto.setFocus();
        Xdotool({"key", "ctrl+a"});
        QTest::qWait(200);
        seleccionado = texto.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        Xdotool({"mousemove", QString::number(boton.center().x()),
                 QString::number(boton.center().y()), "click", "1"});
    });
    EXPECT_EQ(real.MostrarMensaje(mensaje), RespuestaMensaje::Aceptar);

    EXPECT_TRUE(pantalla.contains(caja)) << caja.height() << " px de alto";
    EXPECT_TRUE(pantalla.contains(boton));
    EXPECT_EQ(seleccionado, "Hubo un error al intentar formatear el archivo:\n" + ruta);
}

// The tooltip of a path that long wraps and keeps within the screen.
TEST_F(VentanaDelDiaTest, TheTooltipOfAVeryLongPathFitsTheScreen) {
    const QString ruta =
        QStringLiteral("/") + QStringLiteral("carpeta-de-nombre-largo/").repeated(208) + "a.bas";
    QToolTip::showText(Lista()->mapToGlobal(QPoint(5, 5)), TextoDeAyudaDeRuta(ruta), Lista());
    QWidget* ayuda = nullptr;
    for (int i = 0; i < 50 && ayuda == nullptr; ++i) {
        QTest::qWait(20);
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana->inherits("QTipLabel") && ventana->isVisible()) {
                ayuda = ventana;
            }
        }
    }
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->screen()->geometry().contains(ayuda->frameGeometry()))
        << ayuda->width() << " × " << ayuda->height();
    EXPECT_TRUE(static_cast<QLabel*>(ayuda)->text().contains("a.bas"));
    QToolTip::hideText();
}

// The arrows over the closed combo pass kinds without listing each; the
// kind they stop at is listed after a pause, keeping the ticks that stay.
TEST_F(VentanaDelDiaTest, ArrowKeysInTheKindComboListOnceTheyStopAndKeepTheTicks) {
    Crear("frmA.frm", "x\r\n");
    const QString m = Crear("modA.bas", "x\r\n");
    Crear("modB.bas", "x\r\n");
    ElegirProyecto(
        EscribirProyecto("Form=frmA.frm\r\nModule=A; modA.bas\r\nModule=B; modB.bas\r\n"));
    ASSERT_EQ(Entradas().size(), 3);
    ClicEnMarca(static_cast<int>(Entradas().indexOf(m)));
    ASSERT_EQ(Marcadas().size(), 1);

    Combo()->setFocus();
    Xdotool({"key", "Down"});
    Xdotool({"key", "Down"});
    QTest::qWait(150);
    EXPECT_EQ(Combo()->currentText(), "Module");
    EXPECT_EQ(Entradas().size(), 3);  // not listed on the way
    QTest::qWait(ComboDeEleccion::kPausaMs + 300);
    EXPECT_EQ(Entradas(), (QStringList{m, Miembro("modB.bas")}));
    EXPECT_EQ(Marcadas(), QList<int>{0});
    EXPECT_EQ(QApplication::focusWidget(), Combo());
}

// The focus stays where the person left it, after a run and after the
// settings dialog.
TEST_F(VentanaDelDiaTest, FocusStaysWhereItWasAfterARunAndAfterADialog) {
    ProyectoMarcado(2);
    Lista()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Lista());
    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuArch3")->trigger();
    QTest::qWait(100);
    EXPECT_EQ(QApplication::focusWidget(), Lista());

    AlAbrirse<QDialog>([](QDialog& dialogo) { dialogo.reject(); });
    Accion("mnuArch1")->trigger();
    QTest::qWait(100);
    EXPECT_EQ(QApplication::focusWidget(), Lista());
}

// Qt's file dialog, as the person meets it: its words, the kind of a folder
// and its dates in Spanish; and the focus back where it was once it closes.
TEST_F(VentanaDelDiaTest, TheFileDialogSpeaksSpanishAndGivesTheFocusBack) {
    ASSERT_TRUE(CargarTraducciones());
    QDir().mkpath(Miembro("Sub"));
    const QString proyecto = EscribirProyecto("Module=A; a.bas\r\n");
    Crear("a.bas", "x\r\n");
    InteraccionQt real;
    ReporteroErrores reportero(real, CarpetaLog());
    frmMain ventana(
        real, reportero, [this] { return std::make_unique<AlmacenConfig>(RutaIni()); },
        cronometro_);
    real.SetPadre(&ventana);
    prueba::MostrarActiva(ventana);
    QWidget* lista = ventana.findChild<QListWidget*>("lstVBProj");
    lista->setFocus();

    QStringList textos;
    QString tipo, fecha;
    AlAbrirse<QFileDialog>([&](QFileDialog& dialogo) {
        dialogo.setDirectory(Miembro(""));
        QTest::qWait(500);
        for (const QLabel* etiqueta : dialogo.findChildren<QLabel*>()) {
            textos << etiqueta->text();
        }
        for (const QPushButton* boton : dialogo.findChildren<QPushButton*>()) {
            textos << boton->text();
        }
        const auto* vista = dialogo.findChild<QTreeView*>();
        QAbstractItemModel* modelo = vista->model();
        const QModelIndex raiz = vista->rootIndex();
        for (int fila = 0; fila < modelo->rowCount(raiz); ++fila) {
            if (modelo->index(fila, 0, raiz).data().toString() == "Sub") {
                tipo = modelo->index(fila, 2, raiz).data().toString();
                fecha = modelo->index(fila, 3, raiz).data().toString();
            }
        }
        // Typed by the person into the name box, which has the focus.
        Xdotool({"type", "App.vbp"});
        Xdotool({"key", "Return"});
    });
    ventana.findChild<QAction*>("mnuArch0")->trigger();
    QTest::qWait(200);

    EXPECT_EQ(tipo, "Carpeta");
    EXPECT_EQ(fecha, QLocale(QLocale::Spanish, QLocale::Spain)
                         .toString(QFileInfo(Miembro("Sub")).lastModified(), QLocale::ShortFormat));
    for (const char* ingles : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"}) {
        EXPECT_FALSE(textos.contains(ingles)) << ingles << ": " << textos.join('|').toStdString();
    }
    EXPECT_EQ(ventana.RutaProyecto(), proyecto);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    for (QTranslator* traductor : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
    }
    QLocale::setDefault(QLocale::system());
}

// The last projects opened, newest first, under "Proyectos recientes"; one
// that is gone is removed, with a message, when it is picked.
TEST_F(VentanaDelDiaTest, RecentProjectsListTheLastOpenedAndDropOneThatIsGone) {
    const QString uno = Crear("Uno.vbp", "Module=A; a.bas\r\n");
    const QString dos = Crear("Dos.vbp", "Module=A; a.bas\r\n");
    ElegirProyecto(uno);
    ElegirProyecto(dos);
    ElegirProyecto(uno);
    EXPECT_EQ(ventana_->ProyectosRecientes(), (QStringList{uno, dos}));
    emit Menu("mnuRecientes")->aboutToShow();
    EXPECT_EQ(Accion("mnuReciente0")->text(), "&1 " + uno);
    EXPECT_EQ(Accion("mnuReciente1")->text(), "&2 " + dos);

    Accion("mnuReciente1")->trigger();
    EXPECT_EQ(ventana_->RutaProyecto(), dos);
    ASSERT_TRUE(QFile::remove(uno));
    emit Menu("mnuRecientes")->aboutToShow();
    Accion("mnuReciente1")->trigger();
    EXPECT_EQ(interaccion_.mensajes.back().texto,
              "No se encuentra el proyecto " + uno + ": se quita de los proyectos recientes.");
    EXPECT_EQ(ventana_->ProyectosRecientes(), QStringList{dos});
    EXPECT_EQ(ventana_->RutaProyecto(), dos);
}

// A .vbp dropped on the window opens it; another file is not taken.
TEST_F(VentanaDelDiaTest, AProjectDroppedOnTheWindowOpensIt) {
    Crear("a.bas", "x\r\n");
    const QString proyecto = EscribirProyecto("Module=A; a.bas\r\n");
    const auto Soltar = [&](const QString& ruta) {
        QMimeData datos;
        datos.setUrls({QUrl::fromLocalFile(ruta)});
        const QPoint punto = ventana_->rect().center();
        QDragEnterEvent entrada(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ventana_.get(), &entrada);
        if (!entrada.isAccepted()) {
            return false;
        }
        QDropEvent soltado(QPointF(punto), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ventana_.get(), &soltado);
        return true;
    };
    EXPECT_FALSE(Soltar(Miembro("a.bas")));
    EXPECT_TRUE(ventana_->RutaProyecto().isEmpty());
    EXPECT_TRUE(Soltar(proyecto));
    EXPECT_EQ(ventana_->RutaProyecto(), proyecto);
    EXPECT_EQ(Entradas(), QStringList{Miembro("a.bas")});
}

}  // namespace
}  // namespace sangrix
