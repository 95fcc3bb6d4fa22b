// How the member list reads and answers: its order, long paths, the tooltip,
// and its menu from the mouse and from the keyboard.
#include <QApplication>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <functional>
#include <ostream>

#include "VentanaDePrueba.h"
#include "apoyo/Sistema.h"

namespace sangrix {
namespace {

using prueba::VentanaDePrueba;

class ListaDeArchivosTest : public VentanaDePrueba {
  protected:
    void SetUp() override {
        VentanaDePrueba::SetUp();
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    }

    // A project whose modules are the files `nombres`, created beside it.
    void ListarModulos(const QStringList& nombres) {
        QByteArray lineas;
        for (const QString& nombre : nombres) {
            QDir().mkpath(QFileInfo(Miembro(nombre)).path());
            Crear(nombre, "x\r\n");
            lineas += "Module=M; " + nombre.toUtf8() + "\r\n";
        }
        ElegirProyecto(EscribirProyecto(lineas));
        ASSERT_EQ(Lista()->count(), nombres.size());
    }

    QMenu* Popup() const { return Menu("mnuPopup"); }

    void TearDown() override { Popup()->hide(); }
};

// Upper and lower case mixed as people expect of a file list; names equal
// but for case keep one order, the exact text's.
TEST_F(ListaDeArchivosTest, EntriesSortWithoutRegardToCaseAndTiesByTheExactText) {
    SALTAR_SIN_MAYUSCULAS();
    ListarModulos({"b.bas", "Zeta.bas", "a.bas", "B.bas", "alfa.bas", "A.bas"});
    EXPECT_EQ(Entradas(), (QStringList{Miembro("A.bas"), Miembro("a.bas"), Miembro("alfa.bas"),
                                       Miembro("B.bas"), Miembro("b.bas"), Miembro("Zeta.bas")}));
}

// A path far wider than the list: the scroll bar reaches its end, its entry
// is drawn whole there, and the tooltip gives it in full.
TEST_F(ListaDeArchivosTest, LongPathIsReadInFullByScrollingAndInItsTooltip) {
    const QString carpetas = QString("una carpeta de nombre largo/").repeated(6);
    ListarModulos({"corto.bas", carpetas + "modUltimoDeLaLista.bas"});
    const QString largo = Miembro(carpetas + "modUltimoDeLaLista.bas");
    QListWidgetItem* entrada = Lista()->findItems(largo, Qt::MatchExactly).value(0);
    ASSERT_NE(entrada, nullptr);

    const int anchoTexto = Lista()->fontMetrics().horizontalAdvance(largo);
    ASSERT_GT(anchoTexto, Lista()->viewport()->width());
    EXPECT_GE(Lista()->visualItemRect(entrada).width(), anchoTexto);
    QScrollBar* barra = Lista()->horizontalScrollBar();
    barra->setValue(barra->maximum());
    EXPECT_LE(Lista()->visualItemRect(entrada).right(), Lista()->viewport()->width());
    // The long one as rich text that may break after each folder, the
    // short one as it is.
    QString visto = QTextDocumentFragment::fromHtml(entrada->toolTip()).toPlainText();
    visto.remove(QChar(0x200B));
    EXPECT_EQ(visto, largo);
    EXPECT_EQ(Lista()->item(0)->toolTip(), Miembro("corto.bas"));
}

TEST_F(ListaDeArchivosTest, RightClickOpensTheMenuWithoutMovingTheCurrentEntry) {
    ListarModulos({"m1.bas", "m2.bas", "m3.bas", "m4.bas"});
    Lista()->setCurrentRow(1);
    const QPoint sobreLaCuarta = Lista()->visualItemRect(Lista()->item(3)).center();
    QTest::mouseClick(Lista()->viewport(), Qt::RightButton, {}, sobreLaCuarta);
    EXPECT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Lista()->currentRow(), 1);
    EXPECT_TRUE(Marcadas().isEmpty());
}

// A key that asks for the context menu where the focus is.
struct TeclaDeMenu {
    const char* nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    bool abre;
};

void PrintTo(const TeclaDeMenu& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class TeclaDeMenuTest : public ListaDeArchivosTest,
                        public testing::WithParamInterface<TeclaDeMenu> {};

TEST_P(TeclaDeMenuTest, KeyOpensTheMenuBelowTheCurrentEntry) {
    ListarModulos({"m1.bas", "m2.bas", "m3.bas"});
    Lista()->setFocus();
    Lista()->setCurrentRow(2);
    QTest::keyClick(Lista(), GetParam().tecla, GetParam().modificadores);
    ASSERT_EQ(Popup()->isVisible(), GetParam().abre);
    EXPECT_EQ(Lista()->currentRow(), 2);
    if (GetParam().abre) {
        const QRect entrada = Lista()->visualItemRect(Lista()->item(2));
        EXPECT_EQ(Popup()->pos(), Lista()->viewport()->mapToGlobal(entrada.bottomLeft()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, TeclaDeMenuTest,
    testing::Values(TeclaDeMenu{"TeclaDeMenu", Qt::Key_Menu, Qt::NoModifier, true},
                    TeclaDeMenu{"MayusculasF10", Qt::Key_F10, Qt::ShiftModifier, true},
                    TeclaDeMenu{"F10Solo", Qt::Key_F10, Qt::NoModifier, false},
                    TeclaDeMenu{"ControlF10", Qt::Key_F10, Qt::ControlModifier, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ListaDeArchivosTest, MenuKeyOverAnEmptyListOpensNothing) {
    Lista()->setFocus();
    QTest::keyClick(Lista(), Qt::Key_Menu);
    EXPECT_FALSE(Popup()->isVisible());
}

// The entry of a member found nowhere shows the member as the project
// writes it, with a mark and words, and says in its tooltip (and to a
// screen reader) where it was looked for.
TEST_F(ListaDeArchivosTest, MemberFoundNowhereShowsItsNameAndAMarkAndTellsWhatWasLookedFor) {
    Crear("a.bas", "x\r\n");
    ElegirProyecto(EscribirProyecto("Module=A; a.bas\r\nModule=F; Comun\\Falta.bas\r\n"));
    ASSERT_EQ(Entradas(), (QStringList{Miembro("a.bas"), "Comun\\Falta.bas (no se encuentra)"}));
    const QListWidgetItem& falta = *Lista()->item(1);
    EXPECT_FALSE(falta.icon().isNull());
    EXPECT_TRUE(Lista()->item(0)->icon().isNull());
    const QString lugar =
        "No se encontró el archivo \"Comun\\Falta.bas\" del proyecto (buscado como " +
        Miembro("Comun/Falta.bas") + ")";
    QString visto = QTextDocumentFragment::fromHtml(falta.toolTip()).toPlainText();
    visto.remove(QChar(0x200B));
    EXPECT_EQ(visto, lugar);
    EXPECT_EQ(falta.data(Qt::AccessibleDescriptionRole).toString(), lugar);
}

}  // namespace
}  // namespace sangrix
