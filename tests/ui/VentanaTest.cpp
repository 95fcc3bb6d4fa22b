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
    const QList<QAction*> acciones = Menu("mnuArchivo")->actions();
    ASSERT_EQ(acciones.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QAction* accion = Accion(QString("mnuArch%1").arg(i).toUtf8().constData());
        EXPECT_EQ(acciones[i], accion);
        EXPECT_EQ(accion->isSeparator(), i == 2 || i == 4);
        if (!accion->isSeparator()) {
            EXPECT_EQ(accion->text(), titulos[i]);
        }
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

// Twips at the screen's logical resolution; at 96 dots per inch one pixel is
// 15 twips.
TEST_F(VentanaTest, ControlsStandWhereTheirTwipsSayAtTheScreensResolution) {
    const QWidget& v = *ventana_;
    EXPECT_EQ(ventana_->centralWidget()->size(), EnPixeles(TamanoTwips{6825, 3210}, v));
    EXPECT_EQ(Proyecto()->geometry(), EnPixeles(LugarTwips{120, 105, 4680, 315}, v));
    EXPECT_EQ(Combo()->geometry(), EnPixeles(LugarTwips{4800, 105, 1935, 315}, v));
    EXPECT_EQ(Lista()->geometry(), EnPixeles(LugarTwips{120, 480, 6615, 1185}, v));
    EXPECT_EQ(Log()->geometry(), EnPixeles(LugarTwips{120, 1695, 6615, 1185}, v));
    EXPECT_EQ(Barra()->geometry(), EnPixeles(LugarTwips{120, 2930, 6615, 255}, v));
    EXPECT_EQ(Proyecto()->geometry().right() + 1, Combo()->geometry().left());
    if (v.logicalDpiX() == 96 && v.logicalDpiY() == 96) {
        EXPECT_EQ(ventana_->centralWidget()->size(), QSize(455, 214));
        EXPECT_EQ(Barra()->geometry(), QRect(8, 195, 441, 17));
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
