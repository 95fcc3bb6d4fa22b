/*
 * Checks the about box: its texts, font, window buttons and size, and which keys and clicks close
 * it. Each test opens its own box through the fixture, which keeps it alive until the test ends,
 * and then looks up labels and button by object name. The box has to be the active window, because
 * the focus checks and the key helper, which is given no target widget, depend on it. Closing is
 * driven by a table of actions that share one test body.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Aplicacion.h"
#include "Controles.h"
#include "apoyo/ImprimirQString.h"
#include "ui/frmAbout.h"

namespace sangrix {
namespace {

using prueba::Hijo;
using prueba::Teclear;

// Takes the window as const yet returns a label that can be changed. The label belongs to the
// window, so the reference must not outlive it.
QLabel& Etiqueta(const QWidget& ventana, const char* nombre) {
    return Hijo<QLabel>(ventana, QString::fromLatin1(nombre));
}

QPushButton& Ok(const QWidget& ventana) {
    return Hijo<QPushButton>(ventana, QStringLiteral("cmdOk"));
}

class frmAboutTest : public testing::Test {
  protected:
    // Shows the box without running a modal loop, so control returns to the test, which can then
    // send keys and look at the result.
    frmAbout& Abrir() {
        acercaDe_ = std::make_unique<frmAbout>();
        prueba::MostrarActiva(*acercaDe_);
        return *acercaDe_;
    }

    std::unique_ptr<frmAbout> acercaDe_;
};

// The version is the project's own (1.0.0.24): its fourth number is shown,
// not its third.
TEST_F(frmAboutTest, ShowsNameAndVersionDescriptionCreditAndContact) {
    const frmAbout& ventana = Abrir();
    EXPECT_EQ(ventana.windowTitle(), "Acerca de Sangrix");
    EXPECT_EQ(Etiqueta(ventana, "lblProyecto").text(), "Sangrix v1.0.24");
    EXPECT_EQ(Etiqueta(ventana, "lblComentario").text(),
              "Formatea el código fuente de un proyecto Visual Basic.");
    // The name and the address come from the application's constants, so a change there needs no
    // change here; just the fixed words around them are checked.
    EXPECT_EQ(Etiqueta(ventana, "lblAutor").text(),
              "Desarrollado por " + QString::fromUtf8(aplicacion::kDesarrollador));
    EXPECT_EQ(Etiqueta(ventana, "lblEmail").text(),
              "E-mail: " + QString::fromUtf8(aplicacion::kEmail));
}

TEST_F(frmAboutTest, NameIsTwelvePointBoldTimesOrASerifWithItsMetrics) {
    const frmAbout& ventana = Abrir();
    const QLabel& nombre = Etiqueta(ventana, "lblProyecto");
    // QFontInfo describes the font really in use, whereas QFont would repeat the family asked for
    // even if the system had replaced it. That is why substitutes have to be listed by name.
    const QFontInfo fuente(nombre.font());
    EXPECT_TRUE(fuente.family() == "Times New Roman" || fuente.family() == "Liberation Serif" ||
                fuente.family() == "Tinos")
        << fuente.family().toStdString();
    EXPECT_EQ(fuente.pointSize(), 12);
    EXPECT_TRUE(fuente.bold());
    EXPECT_FALSE(Etiqueta(ventana, "lblComentario").font().bold());
}

TEST_F(frmAboutTest, HasNoTitleBarButtonsAndAFixedClientSize) {
    const frmAbout& ventana = Abrir();
    const Qt::WindowFlags banderas = ventana.windowFlags();
    // This flag switches off the default title bar buttons, so a button appears just when its own
    // hint is set; the checks below make sure that none is.
    EXPECT_TRUE(banderas.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(banderas.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowContextHelpButtonHint));

    // A twip is 1/1440 inch, so the size follows the screen's density, taken separately for each
    // axis. At 96 dots per inch 4305 by 1635 twips give 287 by 109 pixels.
    const QSize cliente(qRound(4305.0 * ventana.logicalDpiX() / 1440),
                        qRound(1635.0 * ventana.logicalDpiY() / 1440));
    EXPECT_EQ(ventana.size(), cliente);
    EXPECT_EQ(ventana.minimumSize(), cliente);
    EXPECT_EQ(ventana.maximumSize(), cliente);
}

TEST_F(frmAboutTest, NoTextIsCutOff) {
    const frmAbout& ventana = Abrir();
    for (const char* nombre : {"lblProyecto", "lblComentario", "lblAutor", "lblEmail"}) {
        const QLabel& etiqueta = Etiqueta(ventana, nombre);
        // The size hint is the width the text would like to have. A translation or a wider
        // substitute font that no longer fits its label fails here.
        EXPECT_LE(etiqueta.sizeHint().width(), etiqueta.width()) << nombre;
        EXPECT_LE(etiqueta.fontMetrics().height(), etiqueta.height()) << nombre;
        // A label's geometry is in its parent's coordinates, so this comparison holds for labels
        // placed directly on the window.
        EXPECT_TRUE(ventana.rect().contains(etiqueta.geometry())) << nombre;
    }
}

TEST_F(frmAboutTest, DefaultButtonHasTheFocusAndIsTheOnlyOneToTakeIt) {
    const frmAbout& ventana = Abrir();
    EXPECT_EQ(QApplication::focusWidget(), &Ok(ventana));
    EXPECT_TRUE(Ok(ventana).isDefault());
    EXPECT_EQ(Ok(ventana).text(), "&Aceptar");
    // With one widget in the tab order, Tab comes round to the same button.
    Teclear(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Ok(ventana));
}

// A key or click on the open box; `cierra` tells whether it closes.
struct Tecla {
    const char* nombre;
    // Receives the open box, which most rows ignore because their key goes to whatever has the
    // focus.
    std::function<void(frmAbout&)> pulsar;
    bool cierra;
};

// GoogleTest finds this overload through the namespace of Tecla and prints the row's name instead
// of its raw bytes, so it has to stay in the same namespace as the type.
void PrintTo(const Tecla& tecla, std::ostream* salida) {
    *salida << tecla.nombre;
}

class TeclaAcercaDeTest : public frmAboutTest, public testing::WithParamInterface<Tecla> {};

TEST_P(TeclaAcercaDeTest, OnlyTheButtonClosesTheBox) {
    frmAbout& ventana = Abrir();
    GetParam().pulsar(ventana);
    EXPECT_EQ(ventana.isVisible(), !GetParam().cierra);
    if (GetParam().cierra) {
        // A dialog's result starts as rejected, so this tells a real acceptance from a box that
        // was merely hidden.
        EXPECT_EQ(ventana.result(), QDialog::Accepted);
    }
}

// The last argument builds the test names from nombre, which must therefore be unique and consist
// of letters and digits. Alt+A is the mnemonic of "&Aceptar". Escape is listed because a plain
// QDialog closes on it and this box must not.
INSTANTIATE_TEST_SUITE_P(
    Tabla, TeclaAcercaDeTest,
    testing::Values(Tecla{"Intro", [](frmAbout&) { Teclear(Qt::Key_Return); }, true},
                    Tecla{"IntroDelTecladoNumerico",
                          [](frmAbout&) { Teclear(Qt::Key_Enter, Qt::KeypadModifier); }, true},
                    Tecla{"Espacio", [](frmAbout&) { Teclear(Qt::Key_Space); }, true},
                    Tecla{"AltA", [](frmAbout&) { prueba::TeclearAtajo(Qt::Key_A); }, true},
                    Tecla{"Clic", [](frmAbout& v) { QTest::mouseClick(&Ok(v), Qt::LeftButton); },
                          true},
                    Tecla{"Escape", [](frmAbout&) { Teclear(Qt::Key_Escape); }, false},
                    Tecla{"Letra", [](frmAbout&) { Teclear(Qt::Key_X); }, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
