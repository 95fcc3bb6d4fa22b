#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "VentanaDePrueba.h"
#include "ui/Twips.h"

namespace sangrix {
namespace {

using prueba::VentanaDePrueba;

class VentanaTest : public VentanaDePrueba {};

TEST_F(VentanaTest, StartsWithFormatDisabledAndAllKindsShown) {
    EXPECT_EQ(ventana_->windowTitle(), "Sangrix");
    EXPECT_FALSE(FormatearHabilitado());
    EXPECT_TRUE(Accion("mnuArch0")->isEnabled());
    EXPECT_TRUE(Accion("mnuAbout")->isEnabled());
    EXPECT_TRUE(Menu("mnuArchivo")->menuAction()->isEnabled());
    QStringList tipos;
    for (int i = 0; i < Combo()->count(); ++i) {
        tipos.append(Combo()->itemText(i));
    }
    EXPECT_EQ(tipos, (QStringList{"< Todo >", "Form", "Module", "Class", "UserControl",
                                  "PropertyPage", "Designer", "UserDocument"}));
    EXPECT_EQ(Combo()->currentText(), "< Todo >");
    EXPECT_FALSE(Combo()->isEditable());
    EXPECT_EQ(Proyecto()->text(), "");
    EXPECT_TRUE(Proyecto()->isReadOnly());
    EXPECT_EQ(Log()->toPlainText(), "");
    EXPECT_EQ(Lista()->count(), 0);
    EXPECT_EQ(Barra()->value(), 0);
    EXPECT_EQ(ventana_->ValorProgreso(), 0.0f);
    EXPECT_EQ(ventana_->ArchivosMarcados(), 0);
    EXPECT_EQ(ventana_->RutaProyecto(), "");
}

TEST_F(VentanaTest, MenusCarryTheirCaptionsAndNoShortcuts) {
    EXPECT_EQ(Menu("mnuArchivo")->title(), "&Archivo");
    const QStringList titulos{"Seleccionar &proyecto",
                              "&Configuración...",
                              "-",
                              "&Formatear código fuente",
                              "-",
                              "&Salir"};
    // The six items in their order, with the three that go with them beside.
    QList<QAction*> acciones = Menu("mnuArchivo")->actions();
    EXPECT_EQ(acciones, (QList<QAction*>{Accion("mnuArch0"), Menu("mnuRecientes")->menuAction(),
                                         Accion("mnuArch1"), Accion("mnuArch2"), Accion("mnuArch3"),
                                         Accion("mnuVerCambios"), Accion("mnuDeshacer"),
                                         Accion("mnuArch4"), Accion("mnuArch5")}));
    EXPECT_EQ(Menu("mnuRecientes")->title(), "Proyectos &recientes");
    EXPECT_EQ(Accion("mnuVerCambios")->text(), "&Ver cambios...");
    EXPECT_EQ(Accion("mnuDeshacer")->text(), "&Deshacer el último formateo");
    acciones.removeIf([&](QAction* a) {
        return a == Menu("mnuRecientes")->menuAction() || a == Accion("mnuVerCambios") ||
               a == Accion("mnuDeshacer");
    });
    ASSERT_EQ(acciones.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QAction* accion = Accion(QString("mnuArch%1").arg(i).toUtf8().constData());
        EXPECT_EQ(acciones[i], accion);
        EXPECT_EQ(accion->isSeparator(), i == 2 || i == 4);
        // A separator is drawn as a line: a caption would show with some styles.
        EXPECT_EQ(accion->text(), accion->isSeparator() ? QString() : titulos[i]);
        EXPECT_TRUE(accion->shortcut().isEmpty());
    }
    EXPECT_EQ(ventana_->menuBar()->actions(),
              (QList<QAction*>{Menu("mnuArchivo")->menuAction(), Accion("mnuAbout")}));
    EXPECT_EQ(Accion("mnuAbout")->text(), "Acerca de &Sangrix");
    EXPECT_EQ(Accion("mnuAbout")->menu(), nullptr);
    EXPECT_EQ(Menu("mnuPopup")->actions(),
              (QList<QAction*>{Accion("mnuSelec0"), Accion("mnuSelec1")}));
    EXPECT_EQ(Accion("mnuSelec0")->text(), "Marcar todos");
    EXPECT_EQ(Accion("mnuSelec1")->text(), "Desmarcar todos");
}

// Where the controls must stand, worked out by hand from their twips at 96
// dots per inch (15 twips a pixel). At 150 % every edge moves outwards to an
// even logical pixel, a whole screen pixel, so no frame line is cut in half.
struct LugarEsperado {
    const char* control;
    QRect al100;
    QRect al150;
};

TEST_F(VentanaTest, ControlsStandWhereTheirTwipsSayOnWholeScreenPixels) {
    const QWidget& v = *ventana_;
    if (v.logicalDpiX() != 96 || v.logicalDpiY() != 96) {
        GTEST_SKIP() << "the figures are for 96 dots per inch";
    }
    const qreal proporcion = v.devicePixelRatioF();
    if (proporcion != 1.0 && proporcion != 1.5) {
        GTEST_SKIP() << "the figures are for 100 % and 150 %";
    }
    const bool al150 = proporcion == 1.5;
    EXPECT_EQ(ventana_->centralWidget()->size(), al150 ? QSize(456, 214) : QSize(455, 214));
    EXPECT_EQ(ventana_->centralWidget()->y() * proporcion,
              qRound(ventana_->centralWidget()->y() * proporcion));
    const LugarEsperado lugares[] = {
        {"txtProyecto", QRect(8, 7, 312, 21), QRect(8, 6, 312, 22)},
        {"cboObjeto", QRect(320, 7, 129, 21), QRect(320, 6, 130, 22)},
        {"lstVBProj", QRect(8, 32, 441, 79), QRect(8, 32, 442, 80)},
        {"txtLog", QRect(8, 113, 441, 79), QRect(8, 112, 442, 80)},
        {"pgbMain", QRect(8, 195, 441, 17), QRect(8, 194, 442, 18)},
    };
    for (const LugarEsperado& lugar : lugares) {
        const auto* control = ventana_->findChild<QWidget*>(lugar.control);
        ASSERT_NE(control, nullptr) << lugar.control;
        EXPECT_EQ(control->geometry(), al150 ? lugar.al150 : lugar.al100) << lugar.control;
    }
}

// An edge's pixel for any screen, as a control's start and as its end:
// figures worked out by hand.
TEST(TwipsTest, EdgesMoveOutwardsToWholeScreenPixelsAtAnyRatio) {
    struct Caso {
        int twips;
        Pantalla pantalla;
        int inicio;
        int fin;
    };
    const Caso casos[] = {
        {6825, {96, 1.0}, 455, 455},  {6825, {96, 1.5}, 454, 456},  {6825, {96, 2.0}, 455, 455},
        {105, {96, 1.5}, 6, 8},       {1695, {96, 1.5}, 112, 114},  {2930, {96, 1.5}, 194, 196},
        {2930, {96, 1.25}, 192, 196}, {1695, {96, 1.25}, 112, 116}, {1440, {120, 1.0}, 120, 120},
        {1440, {144, 1.0}, 144, 144}, {4305, {120, 1.0}, 359, 359}, {0, {96, 1.5}, 0, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << caso.twips << " twips at " << caso.pantalla.puntosPorPulgada
                     << " dpi, ratio " << caso.pantalla.proporcion);
        EXPECT_EQ(Pixeles(caso.twips, caso.pantalla, Borde::Inicio), caso.inicio);
        EXPECT_EQ(Pixeles(caso.twips, caso.pantalla, Borde::Fin), caso.fin);
    }
}

TEST_F(VentanaTest, WindowHasAFixedSizeTheCloseBoxAloneAndItsIcon) {
    ventana_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    EXPECT_EQ(ventana_->minimumSize(), ventana_->maximumSize());
    EXPECT_GE(ventana_->centralWidget()->y(), ventana_->menuBar()->height());
    const Qt::WindowFlags banderas = ventana_->windowFlags();
    EXPECT_TRUE(banderas.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMaximizeButtonHint));
    const QList<QSize> tamanos = ventana_->windowIcon().availableSizes();
    EXPECT_TRUE(tamanos.contains(QSize(16, 16)));
    EXPECT_TRUE(tamanos.contains(QSize(32, 32)));
}

TEST_F(VentanaTest, FirstShowPlacesTheWindowInTheMiddleOfTheScreen) {
    ventana_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    const QPoint centro = ventana_->screen()->availableGeometry().center();
    EXPECT_LE((ventana_->frameGeometry().center() - centro).manhattanLength(), 2);
}

TEST_F(VentanaTest, TabGoesFromProjectToLogToKindsToList) {
    const QList<QWidget*> orden{Proyecto(), Log(), Combo(), Lista()};
    QList<QWidget*> vistos;
    QWidget* w = Proyecto();
    do {
        if (orden.contains(w) && !vistos.contains(w)) {
            vistos.append(w);
        }
        w = w->nextInFocusChain();
    } while (w != Proyecto());
    EXPECT_EQ(vistos, orden);
}

TEST_F(VentanaTest, LogPaneIsReadOnlyWithBothScrollBarsAndNoWrapping) {
    EXPECT_TRUE(Log()->isReadOnly());
    EXPECT_EQ(Log()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(Log()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Log()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(VentanaTest, SetLogAddsOneLineAndLeavesTheCaretAtTheEnd) {
    ventana_->SetLog("uno");
    ventana_->SetLog("");
    ventana_->SetLog("Terminó");
    EXPECT_EQ(Log()->toPlainText(), "uno\n\nTerminó\n");
    EXPECT_EQ(Log()->textCursor().position(), Log()->document()->characterCount() - 1);
}

// The bar draws the whole step nearest to the share, which keeps its
// fraction: two files of three show 67, one of three 33.
TEST_F(VentanaTest, ProgressBarShowsTheNearestWholeStep) {
    for (const auto& [valor, paso] : {std::pair{200.0f / 3.0f, 67}, std::pair{100.0f / 3.0f, 33},
                                      std::pair{99.5f, 100}, std::pair{0.4f, 0}}) {
        ventana_->SetValorProgreso(valor);
        EXPECT_EQ(Barra()->value(), paso) << valor;
        EXPECT_EQ(ventana_->ValorProgreso(), valor);
    }
}

TEST_F(VentanaTest, SalirClosesTheWindowWithoutAQuestion) {
    ventana_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    Accion("mnuArch5")->trigger();
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_TRUE(interaccion_.mensajes.empty());
}

TEST_F(VentanaTest, SettingsCommandOpensTheDialogWithWhatIsStoredNow) {
    Guardar("If", "7");
    QString titulo;
    QString caja;
    QTimer::singleShot(0, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        ASSERT_NE(dialogo, nullptr);
        titulo = dialogo->windowTitle();
        caja = dialogo->findChild<QLineEdit*>("txtIndentar1")->text();
        dialogo->close();
    });
    Accion("mnuArch1")->trigger();
    EXPECT_EQ(titulo, "Configuración Sangrix");
    EXPECT_EQ(caja, "7");
}

TEST_F(VentanaTest, AboutCommandOpensTheAboutBoxModally) {
    QString titulo;
    QTimer::singleShot(0, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        ASSERT_NE(dialogo, nullptr);
        titulo = dialogo->windowTitle();
        dialogo->close();
    });
    Accion("mnuAbout")->trigger();
    EXPECT_EQ(titulo, "Acerca de Sangrix");
}

}  // namespace
}  // namespace sangrix
