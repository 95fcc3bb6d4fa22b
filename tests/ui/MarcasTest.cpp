/*
 * Checks how ticks on the member list drive a counter and, through it, the format command. Clicks,
 * tick-all and untick-all move the counter one step for each box that changes, but only while the
 * list has a current entry. The counter belongs to the window and not to the listing, so choosing
 * another kind of member leaves it as it was. A test that needs ticks counted therefore makes an
 * entry current first, by a click or by setting the row.
 */
#include "VentanaDePrueba.h"

namespace sangrix {
namespace {

using prueba::VentanaDePrueba;

// A project of four forms and two modules, listed with all kinds shown.
class MarcasTest : public VentanaDePrueba {
  protected:
    // Sorted by path, the forms are rows 0 to 3 and the modules rows 4 and 5.
    void SetUp() override {
        VentanaDePrueba::SetUp();
        QByteArray lineas;
        for (const char* nombre : {"f1.frm", "f2.frm", "f3.frm", "f4.frm"}) {
            Crear(nombre, "x\r\n");
            lineas += QByteArray("Form=") + nombre + "\r\n";
        }
        for (const char* nombre : {"m1.bas", "m2.bas"}) {
            Crear(nombre, "x\r\n");
            lineas += QByteArray("Module=M; ") + nombre + "\r\n";
        }
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
        ElegirProyecto(EscribirProyecto(lineas));
        ASSERT_EQ(Lista()->count(), 6);
    }

    void ElegirTipo(const QString& tipo) {
        const int indice = Combo()->findText(tipo);
        Combo()->setCurrentIndex(indice);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is sent by hand.
        emit Combo()->activated(indice);
    }
};

TEST_F(MarcasTest, ClickOnATickBoxMakesItsEntryCurrentAndSwitchesTheCommand) {
    ASSERT_EQ(Lista()->currentRow(), -1);
    ClicEnMarca(2);
    EXPECT_EQ(Lista()->currentRow(), 2);
    EXPECT_EQ(Marcadas(), QList<int>{2});
    EXPECT_EQ(ventana_->ArchivosMarcados(), 1);
    EXPECT_TRUE(FormatearHabilitado());

    ClicEnMarca(2);
    EXPECT_TRUE(Marcadas().isEmpty());
    EXPECT_EQ(ventana_->ArchivosMarcados(), 0);
    EXPECT_FALSE(FormatearHabilitado());
}

TEST_F(MarcasTest, NewListingLosesTheTicksButKeepsTheCounterAndTheCommand) {
    ClicEnMarca(0);
    ClicEnMarca(1);
    ASSERT_EQ(ventana_->ArchivosMarcados(), 2);

    ElegirTipo("Module");
    EXPECT_EQ(Lista()->count(), 2);
    EXPECT_TRUE(Marcadas().isEmpty());
    EXPECT_EQ(ventana_->ArchivosMarcados(), 2);
    EXPECT_TRUE(FormatearHabilitado());

    // The count goes on from the 2 carried over: 3, then 2 again, so the command stays on with no
    // box ticked.
    ClicEnMarca(0);
    EXPECT_EQ(ventana_->ArchivosMarcados(), 3);
    ClicEnMarca(0);
    EXPECT_EQ(ventana_->ArchivosMarcados(), 2);
    EXPECT_TRUE(FormatearHabilitado());
}

TEST_F(MarcasTest, TickChangedWithoutACurrentEntryIsNotCounted) {
    ASSERT_EQ(Lista()->currentRow(), -1);
    // Set from code, so unlike a click it leaves no entry current.
    Lista()->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(Marcadas(), QList<int>{3});
    EXPECT_EQ(ventana_->ArchivosMarcados(), 0);
    EXPECT_FALSE(FormatearHabilitado());
}

TEST_F(MarcasTest, TickAllAndUntickAllCountEachChangeAndKeepTheCurrentEntry) {
    ClicEnMarca(4);
    ASSERT_EQ(ventana_->ArchivosMarcados(), 1);

    Accion("mnuSelec0")->trigger();
    EXPECT_EQ(Marcadas(), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ventana_->ArchivosMarcados(), 6);  // entry 4 was ticked already
    EXPECT_EQ(Lista()->currentRow(), 4);
    EXPECT_TRUE(FormatearHabilitado());

    Accion("mnuSelec1")->trigger();
    EXPECT_TRUE(Marcadas().isEmpty());
    EXPECT_EQ(ventana_->ArchivosMarcados(), 0);
    EXPECT_EQ(Lista()->currentRow(), 4);
    EXPECT_FALSE(FormatearHabilitado());
}

TEST_F(MarcasTest, TickAllWithoutACurrentEntryLeavesNoneCurrentAndCountsNothing) {
    Accion("mnuSelec0")->trigger();
    EXPECT_EQ(Marcadas().size(), 6);
    EXPECT_EQ(Lista()->currentRow(), -1);
    EXPECT_EQ(ventana_->ArchivosMarcados(), 0);
    EXPECT_FALSE(FormatearHabilitado());
}

TEST_F(MarcasTest, RightButtonReleasedOverAFilledListOpensThePopup) {
    QMenu* popup = Menu("mnuPopup");
    SoltarBoton(Qt::LeftButton);
    SoltarBoton(Qt::MiddleButton);
    EXPECT_FALSE(popup->isVisible());

    SoltarBoton(Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    // The project has no classes, so this empties the list.
    ElegirTipo("Class");
    ASSERT_EQ(Lista()->count(), 0);
    SoltarBoton(Qt::RightButton);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(MarcasTest, CounterStaysAtItsLimitInsteadOfWrapping) {
    // Three more than 32767, the highest count. The files are not created, but members found
    // nowhere are listed and can be ticked too.
    constexpr int kEntradas = 32770;
    QByteArray lineas;
    for (int i = 0; i < kEntradas; ++i) {
        lineas += "Form=nada" + QByteArray::number(i) + ".frm\r\n";
    }
    ElegirProyecto(EscribirProyecto(lineas));
    ASSERT_EQ(Lista()->count(), kEntradas);
    Lista()->setCurrentRow(0);

    Accion("mnuSelec0")->trigger();
    EXPECT_EQ(ventana_->ArchivosMarcados(), 32767);
    EXPECT_TRUE(FormatearHabilitado());

    Accion("mnuSelec1")->trigger();
    // The last three ticks were not counted but all 32770 unticks are, so the counter ends at
    // 32767 - 32770 = -3.
    EXPECT_EQ(ventana_->ArchivosMarcados(), 32767 - kEntradas);
}

}  // namespace
}  // namespace sangrix
