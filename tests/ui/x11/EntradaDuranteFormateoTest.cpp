// Under a real X server with a window manager: what the person does with the
// mouse and keyboard while a run has the window locked. The input is sent
// by xdotool, through the X server, as a person's would be.
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>

#include "Controles.h"
#include "EnX11.h"
#include "VentanaDePrueba.h"
#include "ui/frmAbout.h"

namespace sangrix {
namespace {

using prueba::Xdotool;

class EntradaDuranteFormateoTest : public prueba::VentanaEnX11 {};

// A click on a greyed tick box, Alt+A for the greyed menu and Alt+F4 for the
// window manager, all while the files are formatted.
TEST_F(EntradaDuranteFormateoTest, ClicksKeysAndAltF4GivenDuringARunDoNotActAfterIt) {
    QByteArray lineas;
    for (const char* nombre : {"a1", "a2", "a3"}) {
        Crear(QString(nombre) + ".bas", "Attribute VB_Name = \"x\"\r\nSub A()\r\nx = 1\r\nEnd Sub");
        lineas += QByteArray("Module=") + nombre + "; " + nombre + ".bas\r\n";
    }
    prueba::MostrarActiva(*ventana_);
    ElegirProyecto(EscribirProyecto(lineas));
    ClicEnMarca(0);
    Accion("mnuSelec0")->trigger();
    ASSERT_EQ(Marcadas(), (QList<int>{0, 1, 2}));

    const QPoint marca = Lista()->viewport()->mapToGlobal(CentroDeLaMarca(1));
    interaccion_.alOcupar = [&] {
        Xdotool(
            {"mousemove", QString::number(marca.x()), QString::number(marca.y()), "click", "1"});
        Xdotool({"key", "alt+a"});
        Xdotool({"key", "alt+F4"});
    };
    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuArch3")->trigger();
    QTest::qWait(1000);

    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_EQ(Marcadas(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Log()->toPlainText().contains("Escritos 3, "))
        << Log()->toPlainText().toStdString();
}

// The keys as the X server gives them, not as a test hands them to the list.
TEST_F(EntradaDuranteFormateoTest, MenuKeyAndShiftF10OpenTheListsMenu) {
    Crear("a1.bas", "x\r\n");
    Crear("a2.bas", "x\r\n");
    prueba::MostrarActiva(*ventana_);
    ElegirProyecto(EscribirProyecto("Module=A; a1.bas\r\nModule=B; a2.bas\r\n"));
    for (const char* tecla : {"Menu", "shift+F10"}) {
        SCOPED_TRACE(tecla);
        Lista()->setFocus();
        Lista()->setCurrentRow(1);
        Xdotool({"key", tecla});
        QMenu* popup = Menu("mnuPopup");
        for (int i = 0; i < 50 && !popup->isVisible(); ++i) {
            QTest::qWait(20);
        }
        EXPECT_TRUE(popup->isVisible());
        popup->hide();
        QTest::qWait(100);
    }
}

TEST_F(EntradaDuranteFormateoTest, AltF4ClosesTheAboutBoxAsItsButtonDoes) {
    frmAbout acercaDe;
    prueba::MostrarActiva(acercaDe);
    Xdotool({"key", "alt+F4"});
    for (int i = 0; i < 50 && acercaDe.isVisible(); ++i) {
        QTest::qWait(50);
    }
    EXPECT_FALSE(acercaDe.isVisible());
    EXPECT_EQ(acercaDe.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace sangrix
