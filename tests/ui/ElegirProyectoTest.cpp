#include "VentanaDePrueba.h"

namespace sangrix {
namespace {

using prueba::VentanaDePrueba;

class ElegirProyectoTest : public VentanaDePrueba {
  protected:
    void SetUp() override {
        VentanaDePrueba::SetUp();
        for (const char* nombre : {"frmB.frm", "modA.bas", "clsC.cls", "frmA.frm"}) {
            Crear(nombre, "x\r\n");
        }
        proyecto_ = EscribirProyecto(
            "Form=frmB.frm\r\nModule=modA; modA.bas\r\nClass=clsC; clsC.cls\r\nForm=frmA.frm\r\n");
    }

    QString proyecto_;
};

TEST_F(ElegirProyectoTest, DialogAsksForAProjectFile) {
    ElegirProyecto(proyecto_);
    ASSERT_EQ(interaccion_.dialogos.size(), 1u);
    EXPECT_EQ(interaccion_.dialogos[0].titulo, "Seleccionar proyecto");
    EXPECT_EQ(interaccion_.dialogos[0].filtro, "Proyecto VB (*.vbp)");
    EXPECT_EQ(interaccion_.dialogos[0].nombreArchivo, "");
}

TEST_F(ElegirProyectoTest, ProjectChosenWithAllKindsListsEveryMemberSorted) {
    ventana_->SetLog("de antes");
    ElegirProyecto(proyecto_);
    EXPECT_EQ(Proyecto()->text(), proyecto_);
    EXPECT_EQ(ventana_->RutaProyecto(), proyecto_);
    EXPECT_EQ(Entradas(), (QStringList{Miembro("clsC.cls"), Miembro("frmA.frm"),
                                       Miembro("frmB.frm"), Miembro("modA.bas")}));
    EXPECT_TRUE(Marcadas().isEmpty());
    EXPECT_EQ(Log()->toPlainText(), "");
    EXPECT_TRUE(interaccion_.mensajes.empty());
}

TEST_F(ElegirProyectoTest, ProjectChosenWithModulesShownListsOnlyModules) {
    Combo()->setFocus();
    QTest::keyClick(Combo(), Qt::Key_Down);
    QTest::keyClick(Combo(), Qt::Key_Down);
    ASSERT_EQ(Combo()->currentText(), "Module");
    EXPECT_EQ(Lista()->count(), 0);  // no project yet

    ElegirProyecto(proyecto_);
    EXPECT_EQ(Entradas(), QStringList{Miembro("modA.bas")});

    // An arrow only passes a kind; Enter chooses it.
    QTest::keyClick(Combo(), Qt::Key_Up);
    ASSERT_EQ(Combo()->currentText(), "Form");
    EXPECT_EQ(Entradas(), QStringList{Miembro("modA.bas")});
    QTest::keyClick(Combo(), Qt::Key_Return);
    EXPECT_EQ(Entradas(), (QStringList{Miembro("frmA.frm"), Miembro("frmB.frm")}));
}

// The dialog keeps the name it was closed with, so cancelling it answers
// with the project chosen before: the list is read anew and the log emptied.
TEST_F(ElegirProyectoTest, CancellingAfterAChoiceListsThatProjectAgain) {
    ElegirProyecto(proyecto_);
    ClicEnMarca(0);
    ASSERT_EQ(Marcadas(), QList<int>{0});
    EscribirProyecto("Form=frmA.frm\r\n");
    ventana_->SetLog("de antes");

    ElegirProyecto(std::nullopt);

    EXPECT_EQ(interaccion_.dialogos.back().nombreArchivo, proyecto_);
    EXPECT_EQ(Entradas(), QStringList{Miembro("frmA.frm")});
    EXPECT_TRUE(Marcadas().isEmpty());
    EXPECT_EQ(Log()->toPlainText(), "");
    EXPECT_EQ(ventana_->RutaProyecto(), proyecto_);
}

TEST_F(ElegirProyectoTest, CancellingBeforeAnyChoiceDoesNothing) {
    ventana_->SetLog("de antes");
    ElegirProyecto(std::nullopt);
    EXPECT_EQ(Proyecto()->text(), "");
    EXPECT_EQ(ventana_->RutaProyecto(), "");
    EXPECT_EQ(Lista()->count(), 0);
    EXPECT_EQ(Log()->toPlainText(), "de antes\n");
}

TEST_F(ElegirProyectoTest, ProjectThatCannotBeReadKeepsTheListAndStillEmptiesTheLog) {
    ElegirProyecto(proyecto_);
    ASSERT_TRUE(QFile::remove(proyecto_));
    ventana_->SetLog("de antes");

    ElegirProyecto(std::nullopt);

    EXPECT_EQ(Lista()->count(), 4);
    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    EXPECT_TRUE(interaccion_.mensajes[0].texto.startsWith("Nro: 53\r\nOrigen: Sangrix\r\n"))
        << interaccion_.mensajes[0].texto.toStdString();
    EXPECT_TRUE(LogDeErrores().contains("\"Proc./Func. : frmMain - CargarObjetos()\"\r\n"));
    EXPECT_EQ(Log()->toPlainText(), "");
}

// The project named on the command line is listed as a chosen one, and the
// open dialog then starts from it.
TEST_F(ElegirProyectoTest, ProjectOpenedAtStartIsListedAndOfferedByTheDialog) {
    ventana_->SetLog("de antes");
    ventana_->AbrirProyecto(proyecto_);
    EXPECT_EQ(Proyecto()->text(), proyecto_);
    EXPECT_EQ(ventana_->RutaProyecto(), proyecto_);
    EXPECT_EQ(Entradas(), (QStringList{Miembro("clsC.cls"), Miembro("frmA.frm"),
                                       Miembro("frmB.frm"), Miembro("modA.bas")}));
    EXPECT_EQ(Log()->toPlainText(), "");
    EXPECT_TRUE(interaccion_.mensajes.empty());

    ElegirProyecto(std::nullopt);
    EXPECT_EQ(interaccion_.dialogos.back().nombreArchivo, proyecto_);
}

// Many thousand entries are filled unsorted and sorted once at the end; a
// thousand members named a hundred times each, in a scrambled order.
TEST_F(ElegirProyectoTest, LongProjectIsListedWholeAndSorted) {
    constexpr int kArchivos = 1000;
    constexpr int kLineas = 100000;
    for (int i = 0; i < kArchivos; ++i) {
        Crear(QString("m%1.frm").arg(i, 3, 10, QChar('0')), "x\r\n");
    }
    QByteArray lineas;
    for (int i = 0; i < kLineas; ++i) {
        lineas +=
            "Form=m" + QByteArray::number(i * 7919 % kArchivos).rightJustified(3, '0') + ".frm\r\n";
    }
    ElegirProyecto(EscribirProyecto(lineas));
    ASSERT_EQ(Lista()->count(), kLineas);
    const QStringList entradas = Entradas();
    EXPECT_TRUE(std::is_sorted(entradas.begin(), entradas.end()));
    EXPECT_EQ(entradas.front(), Miembro("m000.frm"));
    EXPECT_EQ(entradas.back(), Miembro("m999.frm"));
}

}  // namespace
}  // namespace sangrix
