/*
 * Checks the settings dialog from what it shows on opening to what it leaves in the store. A test
 * may first write an INI file, then opens the dialog on it, works the controls with simulated keys
 * and clicks, and compares the file, the recorded messages and the error log with what is
 * expected. Opening builds a new store object as well as a new dialog, so what is shown comes from
 * the file and not from an earlier round. Digits are checked at two points, while typing and again
 * on accepting, because pasted or stored text does not pass through the first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Controles.h"
#include "apoyo/Archivos.h"
#include "apoyo/ImprimirQString.h"
#include "apoyo/InteraccionSimulada.h"
#include "errors/ReporteroErrores.h"
#include "settings/AlmacenTemporal.h"
#include "ui/frmConfig.h"

namespace sangrix {
namespace {

using prueba::Hijo;
using prueba::Teclear;

// Boxes are addressed by number, 0 to 7, and the number is not the order of the stored entries.
// The tests below tie box 1 to "If", 2 to "Select", 5 to "For" and 7 to "Property".
QLineEdit& Caja(const QWidget& dialogo, int indice) {
    return Hijo<QLineEdit>(dialogo, QStringLiteral("txtIndentar%1").arg(indice));
}
QCheckBox& Casilla(const QWidget& dialogo) {
    return Hijo<QCheckBox>(dialogo, QStringLiteral("chkLineaVacia"));
}
QPushButton& Aceptar(const QWidget& dialogo) {
    return Hijo<QPushButton>(dialogo, QStringLiteral("cmdAceptar"));
}
QPushButton& Cancelar(const QWidget& dialogo) {
    return Hijo<QPushButton>(dialogo, QStringLiteral("cmdCancelar"));
}

// Puts the focus in the box and replaces its text as a person would: select
// all, then type.
void Reemplazar(QLineEdit& caja, const QString& texto) {
    // Typing replaces the selected text, but typing nothing would leave it as it was, so an empty
    // replacement needs a key that deletes. It is Delete and not Backspace because the boxes
    // discard Backspace. Going through the keyboard keeps the digit filter in play, which setText
    // would bypass.
    caja.setFocus();
    QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty()) {
        QTest::keyClick(&caja, Qt::Key_Delete);
    } else {
        QTest::keyClicks(&caja, texto);
    }
}

// The dialog on a store in an INI file of a temporary folder, with a person
// answering its message boxes and an error log in another temporary folder.
class frmConfigTest : public prueba::AlmacenTemporal {
  protected:
    void SetUp() override {
        // The base has to be set up first, because the path read at the end comes from it. That
        // path is kept in a field so that a test can point the dialog at another file before
        // opening it.
        AlmacenTemporal::SetUp();
        ASSERT_TRUE(carpetaLog_.isValid());
        rutaAlmacen_ = Ruta();
    }
    void TearDown() override {
        // The dialog was given a reference to the store, so it has to be destroyed before the
        // store.
        dialogo_.reset();
        almacen_.reset();
    }

    // Opens the dialog on the store as it is now, as the main window does.
    frmConfig& Abrir() {
        // The same order when opening again: the old dialog goes before the assignment below
        // replaces the store it refers to. References from an earlier call are invalid from here
        // on.
        dialogo_.reset();
        // A new store object on the current path makes the dialog start from what the file holds
        // at this moment.
        almacen_ = std::make_unique<AlmacenConfig>(rutaAlmacen_);
        dialogo_ = std::make_unique<frmConfig>(*almacen_, interaccion_, reportero_);
        prueba::MostrarActiva(*dialogo_);
        return *dialogo_;
    }

    frmConfig& Dialogo() { return *dialogo_; }

    // Returns the texts by box number, so a single comparison covers the eight boxes.
    QStringList TextosDeCajas() const {
        QStringList textos;
        for (int i = 0; i < 8; ++i) {
            textos.append(Caja(*dialogo_, i).text());
        }
        return textos;
    }

    // Returns the whole error log as bytes; tests search it for the name of the routine that
    // reported and for the offending value.
    QByteArray Log() const {
        return QByteArray::fromStdString(
            prueba::Leer(carpetaLog_.filePath(QStringLiteral("Errores.log"))));
    }

    QTemporaryDir carpetaLog_;
    QString rutaAlmacen_;
    prueba::InteraccionSimulada interaccion_;
    // Uses interaccion_ and carpetaLog_, so both must stay declared above it: members are
    // initialised in the order of their declaration.
    ReporteroErrores reportero_{interaccion_, carpetaLog_.path()};
    // Declared before the dialog so that, even without TearDown, the dialog would be destroyed
    // first.
    std::unique_ptr<AlmacenConfig> almacen_;
    std::unique_ptr<frmConfig> dialogo_;
};

// The exact file after accepting the defaults: one section, nine entries in alphabetical order, 3
// for the eight widths and 1 for the check box.
const QByteArray kNadaCambiado =
    "[Config]\nDoWhile=3\nFor=3\nIf=3\nLineaVacia=1\nProperty=3\nSelect=3\nSubFunction=3\n"
    "TypeEnum=3\nWith=3\n";

TEST_F(frmConfigTest, NothingStoredShowsThreeInEveryBoxTheBoxTickedAndFocusInBoxZero) {
    frmConfig& dialogo = Abrir();
    EXPECT_EQ(TextosDeCajas(), QStringList(8, QStringLiteral("3")));
    EXPECT_EQ(Casilla(dialogo).checkState(), Qt::Checked);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(dialogo, 0));
    EXPECT_TRUE(interaccion_.mensajes.empty());
    EXPECT_FALSE(QFile::exists(Ruta())) << "opening must not write the store";
}

TEST_F(frmConfigTest, WindowHasItsCaptionIconFixedClientSizeAndOnlyTheCloseBox) {
    frmConfig& dialogo = Abrir();
    EXPECT_EQ(dialogo.windowTitle(), "Configuración Sangrix");
    EXPECT_FALSE(dialogo.windowIcon().pixmap(16, 16).isNull());
    EXPECT_FALSE(dialogo.windowIcon().pixmap(32, 32).isNull());

    // Twips to pixels at 1440 to the inch, each axis with its own density. At 96 dots per inch the
    // client area is 289 by 201 pixels.
    const QSize cliente(qRound(4335.0 * dialogo.logicalDpiX() / 1440),
                        qRound(3015.0 * dialogo.logicalDpiY() / 1440));
    EXPECT_EQ(dialogo.size(), cliente);
    EXPECT_EQ(dialogo.minimumSize(), cliente);
    EXPECT_EQ(dialogo.maximumSize(), cliente);

    const Qt::WindowFlags banderas = dialogo.windowFlags();
    EXPECT_TRUE(banderas.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(banderas.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowContextHelpButtonHint));
}

// The texts must fit the places measured in twips, in two aligned columns.
TEST_F(frmConfigTest, NoCaptionIsCutOffAndEachLabelStandsBesideItsBox) {
    const frmConfig& dialogo = Abrir();
    for (int i = 0; i < 8; ++i) {
        const QLabel& etiqueta = Hijo<QLabel>(dialogo, QStringLiteral("lblIndentar%1").arg(i));
        SCOPED_TRACE(etiqueta.text().toStdString());
        EXPECT_LE(etiqueta.sizeHint().width(), etiqueta.width());
        EXPECT_LE(etiqueta.fontMetrics().height(), etiqueta.height());
        EXPECT_EQ(etiqueta.y(), Caja(dialogo, i).y());
        // right() is the last pixel inside the label, so the strict comparison means that label
        // and box do not share a pixel.
        EXPECT_LT(etiqueta.geometry().right(), Caja(dialogo, i).x());
        // Integer division gives the first box of the column: 0 for boxes 0 to 3 and 4 for boxes 4
        // to 7. Box 6, for example, gives 6 / 4 * 4 = 4 and is aligned with box 4.
        const int columna = i / 4 * 4;
        EXPECT_EQ(etiqueta.x(),
                  Hijo<QLabel>(dialogo, QStringLiteral("lblIndentar%1").arg(columna)).x());
        EXPECT_EQ(Caja(dialogo, i).x(), Caja(dialogo, columna).x());
    }
    EXPECT_LE(Casilla(dialogo).sizeHint().width(), Casilla(dialogo).width());
    for (const QPushButton* boton : {&Aceptar(dialogo), &Cancelar(dialogo)}) {
        // The measured text still contains the "&" of the mnemonic, which is not drawn, so the
        // check asks for slightly more room than the caption takes.
        EXPECT_LT(boton->fontMetrics().horizontalAdvance(boton->text()), boton->width());
    }
    for (const QGroupBox* marco : dialogo.findChildren<QGroupBox*>()) {
        EXPECT_TRUE(dialogo.rect().contains(marco->geometry()));
        EXPECT_LE(marco->fontMetrics().horizontalAdvance(marco->title()), marco->width());
    }
}

TEST_F(frmConfigTest, TabGoesThroughBoxesZeroToSixTheButtonsBoxSevenAndTheCheckBox) {
    const frmConfig& dialogo = Abrir();
    ASSERT_EQ(QApplication::focusWidget(), &Caja(dialogo, 0));
    std::vector<QWidget*> orden;
    // Starts at 1 because box 0 already has the focus when the dialog opens.
    for (int i = 1; i <= 6; ++i) {
        orden.push_back(&Caja(dialogo, i));
    }
    orden.push_back(&Aceptar(dialogo));
    orden.push_back(&Cancelar(dialogo));
    // Box 7 comes after the buttons, although its number and its place in the second column
    // suggest otherwise. Giving the boxes a plain 0 to 7 order would break this.
    orden.push_back(&Caja(dialogo, 7));
    orden.push_back(&Casilla(dialogo));
    // The last Tab has to come back to box 0, which shows that no other widget is in the ring.
    orden.push_back(&Caja(dialogo, 0));
    for (QWidget* siguiente : orden) {
        Teclear(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << siguiente->objectName().toStdString();
    }
}

// One keystroke into box 4, which holds `inicial` with the cursor at `cursor`.
struct CasoTecla {
    const char* nombre;
    const char* inicial;
    // Counted in characters from the left: with "3" in the box, 0 is before the digit, where
    // Delete removes it, and 1 is after it, where Backspace would.
    int cursor;
    // Sends the keys of the row. Some rows send more than one, when an outcome such as undo needs
    // a preceding step.
    std::function<void(QLineEdit&)> teclear;
    const char* esperado;
};

void PrintTo(const CasoTecla& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

// Types any Latin-1 character, not just digits: the table also sends signs and punctuation through
// it.
void Cifra(QLineEdit& caja, char c) {
    QTest::keyClicks(&caja, QString(QChar::fromLatin1(c)));
}

class TeclaEnCajaTest : public frmConfigTest, public testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclaEnCajaTest, TypedCharacterReachesTheBoxOnlyWhenItIsADigit) {
    const frmConfig& dialogo = Abrir();
    QLineEdit& caja = Caja(dialogo, 4);
    // Set from code, so the starting text does not pass through the key filter being tested.
    caja.setText(QString::fromUtf8(GetParam().inicial));
    caja.setFocus();
    // Placed after the focus is given, so that the row's cursor position is the one the keystroke
    // meets.
    caja.setCursorPosition(GetParam().cursor);
    GetParam().teclear(caja);
    EXPECT_EQ(caja.text(), QString::fromUtf8(GetParam().esperado));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_TRUE(interaccion_.mensajes.empty());
}

// Rows come in pairs of what the box must discard and what it must let through. Backspace is
// discarded, while Delete, the arrows and Ctrl+Z have to keep working, so a filter that dropped
// every key without a digit would fail the later rows. A full box takes no second digit: "12"
// leaves "1", and 5 typed after "3" leaves "3".
INSTANTIATE_TEST_SUITE_P(
    Tabla, TeclaEnCajaTest,
    testing::Values(
        CasoTecla{"Letra", "", 0, [](QLineEdit& c) { QTest::keyClicks(&c, "a"); }, ""},
        CasoTecla{"Mayuscula", "", 0, [](QLineEdit& c) { QTest::keyClicks(&c, "Z"); }, ""},
        CasoTecla{"Espacio", "", 0, [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_Space); }, ""},
        CasoTecla{"SignoMenos", "", 0, [](QLineEdit& c) { Cifra(c, '-'); }, ""},
        CasoTecla{"SignoMas", "", 0, [](QLineEdit& c) { Cifra(c, '+'); }, ""},
        CasoTecla{"Punto", "", 0, [](QLineEdit& c) { Cifra(c, '.'); }, ""},
        CasoTecla{"Coma", "", 0, [](QLineEdit& c) { Cifra(c, ','); }, ""},
        CasoTecla{"CifraDeOtraEscritura", "", 0,
                  [](QLineEdit& c) {
                      // U+0663 is the Arabic-Indic digit three. QChar::isDigit accepts it, so the
                      // filter has to compare with '0' to '9' instead. The event carries the
                      // character as text with an unknown key, since no Qt key code stands for it.
                      QTest::sendKeyEvent(QTest::Click, &c, Qt::Key_unknown, QString(QChar(0x0663)),
                                          Qt::NoModifier);
                  },
                  ""},
        CasoTecla{"CifraDeAnchoCompleto", "", 0,
                  [](QLineEdit& c) {
                      // U+FF15 is the full-width five, another character that Unicode counts as a
                      // digit and the box must refuse.
                      QTest::sendKeyEvent(QTest::Click, &c, Qt::Key_unknown, QString(QChar(0xFF15)),
                                          Qt::NoModifier);
                  },
                  ""},
        CasoTecla{"LetraConAlt", "", 0,
                  [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_X, Qt::AltModifier); }, ""},
        CasoTecla{"RetrocesoNoBorra", "3", 1,
                  [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_Backspace); }, "3"},
        CasoTecla{"IntroNoEntra", "", 0, [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_Return); },
                  ""},
        CasoTecla{"Cifra", "", 0, [](QLineEdit& c) { Cifra(c, '7'); }, "7"},
        CasoTecla{"Cero", "", 0, [](QLineEdit& c) { Cifra(c, '0'); }, "0"},
        CasoTecla{"CifraDelTecladoNumerico", "", 0,
                  [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_5, Qt::KeypadModifier); }, "5"},
        CasoTecla{"CifraEnCajaLlenaNoCabe", "3", 1, [](QLineEdit& c) { Cifra(c, '5'); }, "3"},
        CasoTecla{"SegundaCifraNoCabe", "", 0, [](QLineEdit& c) { QTest::keyClicks(&c, "12"); },
                  "1"},
        CasoTecla{"CifraSobreLaSeleccion", "3", 1,
                  [](QLineEdit& c) {
                      // Selects the "3", so the 8 replaces it. The box is full at one character,
                      // and without the selection the digit would be dropped.
                      QTest::keyClick(&c, Qt::Key_Left, Qt::ShiftModifier);
                      Cifra(c, '8');
                  },
                  "8"},
        CasoTecla{"SuprimirBorra", "3", 0,
                  [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_Delete); }, ""},
        CasoTecla{"FlechaYSuprimir", "3", 1,
                  [](QLineEdit& c) {
                      QTest::keyClick(&c, Qt::Key_Left);
                      QTest::keyClick(&c, Qt::Key_Delete);
                      Cifra(c, '4');
                  },
                  "4"},
        CasoTecla{"DeshacerConCtrlZ", "3", 0,
                  [](QLineEdit& c) {
                      // Delete empties the box and Ctrl+Z has to bring the "3" back, so the filter
                      // must not swallow shortcuts that carry a letter.
                      QTest::keyClick(&c, Qt::Key_Delete);
                      QTest::keyClick(&c, Qt::Key_Z, Qt::ControlModifier);
                  },
                  "3"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(frmConfigTest, EveryBoxDiscardsALetterAndTakesADigit) {
    const frmConfig& dialogo = Abrir();
    for (int i = 0; i < 8; ++i) {
        QLineEdit& caja = Caja(dialogo, i);
        // Emptied first: in a full box the letter would be kept out by the length limit alone, and
        // the filter would not be tested.
        Reemplazar(caja, QString());
        QTest::keyClicks(&caja, "x");
        EXPECT_EQ(caja.text(), "") << "box " << i;
        // Types the box's own number, so neighbouring boxes get different digits and a mix-up
        // would show.
        QTest::keyClicks(&caja, QString::number(i));
        EXPECT_EQ(caja.text(), QString::number(i)) << "box " << i;
        EXPECT_EQ(caja.maxLength(), 1) << "box " << i;
    }
}

// Each of the ten digits, the first and the last above all, is typed into a
// box, accepted and stored.
TEST_F(frmConfigTest, EveryDigitFromZeroToNineIsTypedAndStored) {
    for (const QChar cifra : QStringLiteral("0123456789")) {
        SCOPED_TRACE(QString(cifra).toStdString());
        // Reopened for every digit on the same file, so the box starts with the digit stored in
        // the round before: 3 in the first round, then 0, then 1 and so on.
        frmConfig& dialogo = Abrir();
        Reemplazar(Caja(dialogo, 7), QString(cifra));
        // Checked before accepting, because if the new digit were dropped the box would not hold
        // it and the comparison with the store would fail for a less obvious reason.
        ASSERT_EQ(Caja(dialogo, 7).text(), QString(cifra));
        QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
        // The message list is never cleared between rounds, so this covers the earlier digits too.
        EXPECT_TRUE(interaccion_.mensajes.empty());
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(Releer()->value("Property"), QString(cifra));
    }
}

// The warning the dialog shows, once, for a box that holds no digit.
void EsperarUnAviso(const std::vector<Mensaje>& mensajes) {
    // Guards the index 0 below. A failed assertion leaves this function alone, not the test that
    // called it, which goes on with its remaining checks.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, "Valor de indentación no válido.");
    EXPECT_EQ(mensajes[0].titulo, "Sangrix");
    EXPECT_EQ(mensajes[0].icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(mensajes[0].botones, BotonesMensaje::Aceptar);
}

TEST_F(frmConfigTest, PastedLetterReachesTheBoxAndIsRefusedOnAccept) {
    const frmConfig& dialogo = Abrir();
    // Pasting does not arrive as a typed character, so the key filter does not see it. This is why
    // the boxes are examined again on accepting.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QLineEdit& caja = Caja(dialogo, 3);
    caja.setFocus();
    // The box is already full with its "3"; without a selection to replace, the length limit would
    // keep the pasted letter out.
    caja.selectAll();
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(caja.text(), "x");

    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    EsperarUnAviso(interaccion_.mensajes);
    EXPECT_EQ(QApplication::focusWidget(), &caja);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_FALSE(QFile::exists(Ruta()));
}

TEST_F(frmConfigTest, EmptiedBoxesTwoAndFiveWarnOnceFocusBoxTwoAndStoreNothing) {
    const frmConfig& dialogo = Abrir();
    // Two faulty boxes at once show that checking stops at the lowest number: one warning, and the
    // focus goes to box 2, not to box 5.
    Reemplazar(Caja(dialogo, 2), QString());
    Reemplazar(Caja(dialogo, 5), QString());

    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    EsperarUnAviso(interaccion_.mensajes);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(dialogo, 2));
    EXPECT_TRUE(dialogo.isVisible());
    // Six of the boxes were valid, yet no file exists, so the boxes are checked before anything is
    // written.
    EXPECT_FALSE(QFile::exists(Ruta()));

    // Once both boxes hold a digit again the same button stores them.
    Reemplazar(Caja(dialogo, 2), QStringLiteral("2"));
    Reemplazar(Caja(dialogo, 5), QStringLiteral("5"));
    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    // Still the one message from the first attempt: the second attempt added none.
    EXPECT_EQ(interaccion_.mensajes.size(), 1u);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(Releer()->value("Select"), "2");
    EXPECT_EQ(Releer()->value("For"), "5");
}

TEST_F(frmConfigTest, LongerStoredWidthIsShownWholeAndRefusedUntilReplaced) {
    // A hand-edited file can hold a width longer than the single character a box accepts.
    Guardar({{"For", "12"}});
    const QByteArray antes = LeerArchivo();
    const frmConfig& dialogo = Abrir();
    QLineEdit& caja = Caja(dialogo, 5);
    // QLineEdit cuts text set from code to its maximum length, so the limit must have been raised
    // for this box. Cut to "1", the value would look valid and accepting would silently change the
    // stored 12.
    ASSERT_EQ(caja.text(), "12");

    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    EsperarUnAviso(interaccion_.mensajes);
    EXPECT_EQ(QApplication::focusWidget(), &caja);
    EXPECT_EQ(LeerArchivo(), antes);

    // Replaced, the box holds one character again.
    Reemplazar(caja, QStringLiteral("4"));
    // A second digit is refused, so the limit of one character is back in force once the long
    // value has been replaced.
    QTest::keyClicks(&caja, "6");
    EXPECT_EQ(caja.text(), "4");
    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(Releer()->value("For"), "4");
}

// A way of pressing "&Aceptar" after box 1 was set to 0 and the check box
// cleared.
struct FormaDeAceptar {
    const char* nombre;
    // Receives the open dialog and has to press the button in its own way; everything before and
    // after it is common to the rows.
    std::function<void(frmConfig&)> aceptar;
};

void PrintTo(const FormaDeAceptar& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class AceptarTest : public frmConfigTest, public testing::WithParamInterface<FormaDeAceptar> {};

TEST_P(AceptarTest, AcceptingWritesAllNineEntriesAndCloses) {
    frmConfig& dialogo = Abrir();
    // Zero is the lowest width allowed, and it differs from the default 3, so the file shows
    // whether the edit was stored.
    Reemplazar(Caja(dialogo, 1), QStringLiteral("0"));
    // The box starts ticked because nothing is stored yet, so one click clears it.
    QTest::mouseClick(&Casilla(dialogo), Qt::LeftButton);
    ASSERT_EQ(Casilla(dialogo).checkState(), Qt::Unchecked);

    GetParam().aceptar(dialogo);
    EXPECT_TRUE(interaccion_.mensajes.empty());
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // Compares the whole file: the two edited entries are 0, and the seven untouched ones are
    // written as well, with the values shown on opening.
    EXPECT_EQ(LeerArchivo(),
              "[Config]\nDoWhile=3\nFor=3\nIf=0\nLineaVacia=0\nProperty=3\nSelect=3\n"
              "SubFunction=3\nTypeEnum=3\nWith=3\n");
}

// The row that presses Alt+A from box 6 matters because the focus is then in a box that discards
// letters; the mnemonic has to get past that filter. Enter is tried with the button focused, since
// in a box it does not accept.
INSTANTIATE_TEST_SUITE_P(
    Tabla, AceptarTest,
    testing::Values(FormaDeAceptar{"Clic",
                                   [](frmConfig& d) {
                                       QTest::mouseClick(&Aceptar(d), Qt::LeftButton);
                                   }},
                    FormaDeAceptar{"AltA", [](frmConfig&) { prueba::TeclearAtajo(Qt::Key_A); }},
                    FormaDeAceptar{"AltADesdeUnaCaja",
                                   [](frmConfig& d) {
                                       Caja(d, 6).setFocus();
                                       prueba::TeclearAtajo(Qt::Key_A);
                                   }},
                    FormaDeAceptar{"IntroConElFocoEnElBoton",
                                   [](frmConfig& d) {
                                       Aceptar(d).setFocus();
                                       Teclear(Qt::Key_Return);
                                   }},
                    FormaDeAceptar{"EspacioConElFocoEnElBoton",
                                   [](frmConfig& d) {
                                       Aceptar(d).setFocus();
                                       Teclear(Qt::Key_Space);
                                   }}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(frmConfigTest, AcceptingUntouchedDefaultsWritesThreesAndOne) {
    const frmConfig& dialogo = Abrir();
    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    // Accepting without an edit still creates the file, with the defaults made explicit.
    EXPECT_EQ(LeerArchivo(), kNadaCambiado);
}

// A way of leaving or pressing a key after box 1 was set to 7 and the check
// box ticked; `cierra` tells whether the dialog closes.
struct FormaDeNoGuardar {
    const char* nombre;
    std::function<void(frmConfig&)> hacer;
    // False for keys that must do nothing at all: the dialog stays open and the file is unchanged.
    bool cierra;
};

void PrintTo(const FormaDeNoGuardar& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class NoGuardarTest : public frmConfigTest, public testing::WithParamInterface<FormaDeNoGuardar> {};

TEST_P(NoGuardarTest, StoreIsLeftAsItWas) {
    // The stored values differ both from the defaults and from the edits, so the final check can
    // tell the cases apart: box 1 shows 5 if the store was left alone, 7 if the edit leaked into
    // it and 3 if the entry was lost.
    Guardar({{"If", "5"}, {"LineaVacia", "0"}});
    const QByteArray antes = LeerArchivo();
    {
        frmConfig& dialogo = Abrir();
        Reemplazar(Caja(dialogo, 1), QStringLiteral("7"));
        // The stored 0 shows the box cleared, so this click ticks it.
        QTest::mouseClick(&Casilla(dialogo), Qt::LeftButton);
        ASSERT_EQ(Casilla(dialogo).checkState(), Qt::Checked);
        // The click moved the focus to the check box. Rows that press Escape or Enter without
        // choosing a widget count on being in box 1.
        Caja(dialogo, 1).setFocus();

        GetParam().hacer(dialogo);
        EXPECT_TRUE(interaccion_.mensajes.empty());
        EXPECT_EQ(LeerArchivo(), antes);
        EXPECT_EQ(dialogo.isVisible(), !GetParam().cierra);
        if (GetParam().cierra) {
            // Checked just for rows that close the dialog, to show that they leave by rejection
            // and not by acceptance.
            EXPECT_EQ(dialogo.result(), QDialog::Rejected);
        }
    }

    // Opening again destroys the first dialog, which is why its reference was confined to the
    // block above. The new one must show the old values, not the abandoned edits.
    const frmConfig& otraVez = Abrir();
    EXPECT_EQ(Caja(otraVez, 1).text(), "5");
    EXPECT_EQ(Casilla(otraVez).checkState(), Qt::Unchecked);
}

// Escape is tried from a box, the check box and the button, since the widget with the focus sees
// the key first; a plain QDialog would close on it. Enter likewise must not fall through to a
// default button from a box or the check box.
INSTANTIATE_TEST_SUITE_P(
    Tabla, NoGuardarTest,
    testing::Values(
        FormaDeNoGuardar{"ClicEnCancelar",
                         [](frmConfig& d) { QTest::mouseClick(&Cancelar(d), Qt::LeftButton); },
                         true},
        FormaDeNoGuardar{"AltC", [](frmConfig&) { prueba::TeclearAtajo(Qt::Key_C); }, true},
        FormaDeNoGuardar{"IntroConElFocoEnCancelar",
                         [](frmConfig& d) {
                             Cancelar(d).setFocus();
                             Teclear(Qt::Key_Return);
                         },
                         true},
        FormaDeNoGuardar{"CajaDeCierre", [](frmConfig& d) { d.close(); }, true},
        FormaDeNoGuardar{"EscapeEnUnaCaja", [](frmConfig&) { Teclear(Qt::Key_Escape); }, false},
        FormaDeNoGuardar{"EscapeEnLaCasilla",
                         [](frmConfig& d) {
                             Casilla(d).setFocus();
                             Teclear(Qt::Key_Escape);
                         },
                         false},
        FormaDeNoGuardar{"EscapeEnAceptar",
                         [](frmConfig& d) {
                             Aceptar(d).setFocus();
                             Teclear(Qt::Key_Escape);
                         },
                         false},
        FormaDeNoGuardar{"IntroEnUnaCaja", [](frmConfig&) { Teclear(Qt::Key_Return); }, false},
        FormaDeNoGuardar{"IntroDelTecladoNumericoEnUnaCaja",
                         [](frmConfig&) { Teclear(Qt::Key_Enter, Qt::KeypadModifier); }, false},
        FormaDeNoGuardar{"IntroEnLaCasilla",
                         [](frmConfig& d) {
                             Casilla(d).setFocus();
                             Teclear(Qt::Key_Return);
                         },
                         false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A stored "LineaVacia" and the state it shows.
struct CasoCasilla {
    const char* nombre;
    // Stored as 0 for cleared, 1 for ticked and 2 for grey. Qt::CheckState numbers the last two
    // the other way round, with 1 for partially checked and 2 for checked, so a plain cast between
    // them would swap the states.
    const char* guardado;
    Qt::CheckState estado;
};

void PrintTo(const CasoCasilla& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class CasillaTest : public frmConfigTest, public testing::WithParamInterface<CasoCasilla> {};

TEST_P(CasillaTest, StoredStateIsShownAndWrittenBackUnchanged) {
    Guardar({{"LineaVacia", QString::fromUtf8(GetParam().guardado)}});
    const frmConfig& dialogo = Abrir();
    EXPECT_EQ(Casilla(dialogo).checkState(), GetParam().estado);

    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    const auto guardado = Releer();
    // The file began with one entry; accepting adds the other eight beside it.
    EXPECT_EQ(guardado->childKeys().size(), 9);
    // The grey state has to survive a round trip: a dialog that saved just ticked or not would
    // turn 2 into 0 or 1.
    EXPECT_EQ(guardado->value("LineaVacia"), QString::fromUtf8(GetParam().guardado));
}

INSTANTIATE_TEST_SUITE_P(Tabla, CasillaTest,
                         testing::Values(CasoCasilla{"Vacia", "0", Qt::Unchecked},
                                         CasoCasilla{"Marcada", "1", Qt::Checked},
                                         CasoCasilla{"Gris", "2", Qt::PartiallyChecked}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(frmConfigTest, ClicksOnTheGreyCheckBoxOnlyTickAndClearIt) {
    Guardar({{"LineaVacia", "2"}});
    const frmConfig& dialogo = Abrir();
    QCheckBox& casilla = Casilla(dialogo);
    ASSERT_EQ(casilla.checkState(), Qt::PartiallyChecked);
    // A three-state box in Qt would come back to grey while cycling. Here grey can come from the
    // store alone: the first click ticks, the next clears, and so on.
    const std::vector<Qt::CheckState> esperados{Qt::Checked, Qt::Unchecked, Qt::Checked};
    for (const Qt::CheckState esperado : esperados) {
        QTest::mouseClick(&casilla, Qt::LeftButton);
        EXPECT_EQ(casilla.checkState(), esperado);
    }
    // The keyboard has to follow the same two-state rule. After the third click the box is ticked,
    // so Space clears it and 0 is stored.
    Teclear(Qt::Key_Space);
    EXPECT_EQ(casilla.checkState(), Qt::Unchecked);

    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    EXPECT_EQ(Releer()->value("LineaVacia"), "0");
}

TEST_F(frmConfigTest, UnusableStoredBlankLineIsReportedOnceAndShownTicked) {
    // A good entry is stored beside the bad one to show that the failure does not stop the rest
    // from loading.
    Guardar({{"LineaVacia", "abc"}, {"For", "5"}});
    const QByteArray antes = LeerArchivo();
    const frmConfig& dialogo = Abrir();

    // The report is made while the dialog opens, before the user has done anything.
    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    EXPECT_EQ(interaccion_.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_EQ(interaccion_.mensajes[0].titulo, "Sangrix");
    EXPECT_EQ(interaccion_.mensajes[0].texto,
              "El valor guardado de \"LineaVacia\" no es un número entero: \"abc\". Se muestra el "
              "valor predeterminado.");
    EXPECT_TRUE(Log().contains("frmConfig - CargarValores()"));
    EXPECT_TRUE(Log().contains("abc"));
    EXPECT_EQ(Casilla(dialogo).checkState(), Qt::Checked);
    EXPECT_EQ(Caja(dialogo, 5).text(), "5");
    // The replacement is shown but not saved, so the unusable text stays in the file.
    EXPECT_EQ(LeerArchivo(), antes) << "the default is for this opening only";
    EXPECT_TRUE(dialogo.isVisible());
}

TEST_F(frmConfigTest, DamagedStoreIsReportedOnceAndWhatCouldBeReadIsShown) {
    // The section header lacks its closing bracket, which makes the file damaged, yet the entry
    // after it can still be read: box 5 shows 5, while box 0 falls back to 3.
    EscribirArchivo("[Config\nFor=5\n");
    const frmConfig& dialogo = Abrir();

    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    // Just the start and the end are compared, because the path of the temporary file stands
    // between them.
    const QString& texto = interaccion_.mensajes[0].texto;
    EXPECT_TRUE(texto.startsWith("No se pudo leer la configuración del archivo "))
        << texto.toStdString();
    EXPECT_TRUE(
        texto.endsWith(": el archivo está dañado. Lo que no se pudo leer se muestra con su "
                       "valor predeterminado."))
        << texto.toStdString();
    EXPECT_TRUE(Log().contains("frmConfig - CargarValores()"));
    EXPECT_EQ(Caja(dialogo, 5).text(), "5");
    EXPECT_EQ(Caja(dialogo, 0).text(), "3");
}

TEST_F(frmConfigTest, StoreThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
    // A folder that is an ordinary file cannot hold the store, even for root.
    QFile archivo(EnCarpeta("archivo"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // Has to be changed before the dialog is opened, since opening builds the store from this
    // path.
    rutaAlmacen_ = EnCarpeta("archivo/Sangrix.ini");
    const frmConfig& dialogo = Abrir();
    // A store that does not exist yet is no error on opening; the failure may show up just when
    // something is written.
    ASSERT_TRUE(interaccion_.mensajes.empty());
    Reemplazar(Caja(dialogo, 0), QStringLiteral("8"));

    QTest::mouseClick(&Aceptar(dialogo), Qt::LeftButton);
    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    EXPECT_EQ(interaccion_.mensajes[0].icono, IconoMensaje::Critico);
    const QString& texto = interaccion_.mensajes[0].texto;
    EXPECT_TRUE(texto.startsWith("No se pudo guardar la configuración en el archivo "))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(": no se puede escribir en él. No se guardó ningún valor."))
        << texto.toStdString();
    EXPECT_TRUE(Log().contains("frmConfig - GuardarValores()"));
    EXPECT_TRUE(dialogo.isVisible());
    // The edit is still in the box after the failure, so the user can try again without retyping
    // it.
    EXPECT_EQ(Caja(dialogo, 0).text(), "8");

    // A failed save must not trap the user: cancelling still closes the dialog.
    QTest::mouseClick(&Cancelar(dialogo), Qt::LeftButton);
    EXPECT_FALSE(dialogo.isVisible());
}

}  // namespace
}  // namespace sangrix
