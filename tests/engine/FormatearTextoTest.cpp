#include <gtest/gtest.h>

#include <climits>

#include "ComprobarFormato.h"
#include "engine/Detencion.h"
#include "engine/Indentar.h"

namespace sangrix {
namespace {

using prueba::Anchos;
using prueba::ComprobarFormato;
using prueba::Crlf;
using prueba::LeerDatos;

TEST(FormatearTexto, WorkedExampleByteForByte) {
    ComprobarFormato(LeerDatos("ejemplo.bas"), Anchos(3, true), LeerDatos("ejemplo.esperado.bas"),
                     {});
}

TEST(FormatearTexto, FormWithDesignerHeader) {
    ComprobarFormato(LeerDatos("frmPrincipal.frm"), Anchos(3, false),
                     LeerDatos("frmPrincipal.esperado.frm"), {});
}

TEST(FormatearTexto, ClassWithFriendAndStaticProcedures) {
    ComprobarFormato(LeerDatos("clsCuenta.cls"), Anchos(4, true),
                     LeerDatos("clsCuenta.esperado.cls"), {});
}

TEST(FormatearTexto, UnbalancedModuleIsToldAtTheCloserOfTheWrongKind) {
    ComprobarFormato(LeerDatos("modDesbalanceado.bas"), Anchos(3, false),
                     LeerDatos("modDesbalanceado.esperado.bas"),
                     {Motivo::BloqueEquivocado, 9, "Next, pero está abierto el If de la línea 7"});
}

// A developer's edit of a formatted file: formatting it again changes nothing
// but what the edit wrote.
TEST(FormatearTexto, EditsOfAFormattedFileStayLocal) {
    for (const bool lineaVacia : {true, false}) {
        SCOPED_TRACE(lineaVacia ? "blank line before routines" : "no blank line");
        const ConfigIndentacion config = Anchos(3, lineaVacia);
        const std::string formateado = FormatearTexto(LeerDatos("ejemplo.bas"), config).texto;
        ASSERT_EQ(FormatearTexto(formateado, config).texto, formateado);

        std::string renombrado = formateado;
        renombrado.replace(renombrado.find("total = total + i"), 17, "suma = suma + i");
        EXPECT_EQ(FormatearTexto(renombrado, config).texto, renombrado);

        const std::string conRutina =
            formateado +
            "\r\n' Resta dos valores.\r\nPublic Function Resta(a, b)\r\n   Resta = a - b\r\n"
            "End Function\r\n";
        EXPECT_EQ(FormatearTexto(conRutina, config).texto, conRutina);
    }
}

// One row: an input written with "\n" (made CR LF unless `lf`), the settings,
// and the exact output and verdict.
struct Caso {
    const char* nombre;
    const char* entrada;
    const char* esperado;
    prueba::Esperado veredicto = {};
    ConfigIndentacion config = Anchos(3, false);
    bool lf = false;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ReglasTest : public testing::TestWithParam<Caso> {};

TEST_P(ReglasTest, FormatsAsTheRulesSay) {
    const Caso& c = GetParam();
    const std::string entrada = c.lf ? std::string(c.entrada) : Crlf(c.entrada);
    const std::string esperado = prueba::ConSaltoFinal(
        c.lf ? std::string(c.esperado) : Crlf(c.esperado), TextoSalto(DetectarSalto(entrada)));
    ComprobarFormato(entrada, c.config, esperado, c.veredicto);
}

#define A "Attribute VB_Name = \"m\"\n"

// clang-format off
const Caso kCasos[] = {
    {"SingleLineIfKeepsTheLevel",
     A "Sub A()\nIf x > 100 Then x = 100\ny = 2\nEnd Sub",
     A "Sub A()\n   If x > 100 Then x = 100\n   y = 2\nEnd Sub"},
    {"IfWithCommentAfterThenOpensABlock",
     A "If x Then ' nota\ny\nEnd If",
     A "If x Then ' nota\n   y\nEnd If"},
    {"IfWithoutThenLooksFromTheFourthCharacter",
     A "If\nx\nEnd If\nIf x\ny",
     A "If\n   x\nEnd If\nIf x\ny"},
    {"ConditionalCompilationUsesTheIfWidth",
     A "#If Win32 Then\nx\n#ElseIf Win16 Then\ny\n#Else\nz\n#End If",
     A "#If Win32 Then\n   x\n#ElseIf Win16 Then\n   y\n#Else\n   z\n#End If"},
    {"ThenIsFoundAsAWholeWordOutsideStringsAndComments",
     A "If bThen Then\nx\nEnd If\nIf sAuthentication Then ' then\ny\nEnd If\nIf s = \"then\" Then\nz\nEnd If",
     A "If bThen Then\n   x\nEnd If\nIf sAuthentication Then ' then\n   y\nEnd If\nIf s = \"then\" Then\n"
       "   z\nEnd If"},
    {"NestedSelectsIndentCaseAndStatements",
     A "Select Case a\nCase 1\nSelect Case b\nCase 2\nx\nEnd Select\nCase 3\ny\nEnd Select",
     A "Select Case a\n   Case 1\n      Select Case b\n         Case 2\n            x\n      End Select\n"
       "   Case 3\n      y\nEnd Select"},
    {"SelectWithoutCaseClosesWhatItOpened",
     A "Select Case x\nEnd Select",
     A "Select Case x\nEnd Select"},
    {"EndAloneAndEndWithCommentChangeNothing",
     A "Sub A()\nEnd\nEnd ' fin\nEnd Sub",
     A "Sub A()\n   End\n   End ' fin\nEnd Sub"},
    {"EndWithTwoSpacesHasAnEmptySecondWord",
     A "Sub A()\nEnd  Sub\nEnd Sub",
     A "Sub A()\n   End  Sub\nEnd Sub"},
    {"LoopsWithAndPropertyBlocks",
     A "Property Get P()\nDo While x\nWhile y\nWith z\nFor i = 1 To 2\nNext\nEnd With\nWend\nLoop\nEnd Property",
     A "Property Get P()\n   Do While x\n      While y\n         With z\n            For i = 1 To 2\n"
       "            Next\n         End With\n      Wend\n   Loop\nEnd Property"},
    {"TypeAndEnumBlocks",
     A "Private Type T\na As Long\nEnd Type\nPublic Enum E\nUno\nEnd Enum",
     A "Private Type T\n   a As Long\nEnd Type\nPublic Enum E\n   Uno\nEnd Enum"},
    {"StaticAndFriendProceduresOpenTheirBlocks",
     A "Static Sub A()\nx\nEnd Sub\nPublic Static Function F()\ny\nEnd Function\n"
       "Friend Property Get P()\nz\nEnd Property\nPrivate Friend Sub B()\nEnd Sub",
     A "Static Sub A()\n   x\nEnd Sub\nPublic Static Function F()\n   y\nEnd Function\n"
       "Friend Property Get P()\n   z\nEnd Property\nPrivate Friend Sub B()\nEnd Sub"},
    {"StaticVariableAndBareModifiersOpenNothing",
     A "Sub A()\nStatic n As Long\nFriend\nStatic\nEnd Sub",
     A "Sub A()\n   Static n As Long\n   Friend\n   Static\nEnd Sub"},
    {"StaticSubGetsTheBlankLineOfItsRoutine",
     A "x\nStatic Sub A()\nEnd Sub",
     A "x\n\nStatic Sub A()\nEnd Sub", {}, Anchos(3, true)},
    {"DeclareFunctionIsNoOpener",
     A "Private Declare Function GetTickCount Lib \"kernel32\" () As Long\nx",
     A "Private Declare Function GetTickCount Lib \"kernel32\" () As Long\nx"},
    {"TwoSpacesAfterPublicMakeAnEmptyKeyWord",
     A "Public  Sub Uno()\nEnd Sub",
     A "Public  Sub Uno()\nEnd Sub", {Motivo::BajoCero, 3, "End Sub sin Sub abierto"}},
    {"CloserWithNothingOpenIsToldAndChangesNothing",
     A "End Sub\nx\nSub A()\ny\nEnd Sub",
     A "End Sub\nx\nSub A()\n   y\nEnd Sub", {Motivo::BajoCero, 2, "End Sub sin Sub abierto"}},
    {"CloserBeforeItsOpenerIsTold",
     A "Next\nFor i = 1 To 2\nx\nNext",
     A "Next\nFor i = 1 To 2\n   x\nNext", {Motivo::BajoCero, 2, "Next sin For abierto"}},
    {"NegativeWidthPutsALineBelowZero",
     A "If x Then\ny\nEnd If",
     A "If x Then\n'''y\nEnd If", {Motivo::BajoCero, 3, "la línea queda por debajo del nivel cero"},
     ConfigIndentacion{.If = -3, .LineaVacia = false}},
    {"PublicAloneBeforeTheFirstAttributeIsOnlyTrimmed",
     "  Public  \n" A "x",
     "Public\n" A "x"},
    {"HeaderBeforeTheFirstAttributeIsTrimmedNotCounted",
     "VERSION 5.00\nBegin VB.Form frmA\n   Caption = \"A\"\n   Begin VB.CommandButton cmd\n   End\nEnd\n"
       A "Sub A()\nAttribute A.VB_Description = \"d\"\nEnd Sub",
     "VERSION 5.00\nBegin VB.Form frmA\nCaption = \"A\"\nBegin VB.CommandButton cmd\nEnd\nEnd\n"
       A "Sub A()\n   Attribute A.VB_Description = \"d\"\nEnd Sub"},
    {"FileWithoutAttributeIsOnlyTrimmedAndJoined",
     "Sub A()\n    x = 1 _\n      + 2\n\n\nEnd Sub",
     "Sub A()\nx = 1 + 2\n\n\nEnd Sub"},
    {"TabsStayAfterTheNewSpacesAndOpenNothing",
     A "Sub A()\n\tIf x Then\n\ty\nEnd Sub",
     A "Sub A()\n   \tIf x Then\n   \ty\nEnd Sub"},
    {"FileWithoutFinalBreakGetsOne",
     A "Sub A()\nEnd Sub",
     A "Sub A()\nEnd Sub"},
    {"FinalBreakStaysOne",
     A "Sub A()\nEnd Sub\n",
     A "Sub A()\nEnd Sub"},
    {"EmptyLinesAtTheEndGo",
     A "Sub A()\nEnd Sub\n\n  \n\n\n",
     A "Sub A()\nEnd Sub"},
    {"ContinuationAtTheEndTakesNothing",
     A "x = 1 _",
     A "x = 1"},
    {"ContinuedLinesAreJoined",
     A "Sub A()\nx = a + _\n    b + _\n  c\nEnd Sub",
     A "Sub A()\n   x = a + b + c\nEnd Sub"},
    {"ContinuationBeforeAnEmptyLineSwallowsIt",
     A "x = 1 _\n\ny",
     A "x = 1\ny"},
    {"CommentEndingInSpaceUnderscoreTakesTheNextLine",
     A "' nota _\nSub A()\nEnd Sub",
     A "' nota Sub A()\nEnd Sub", {Motivo::BajoCero, 4, "End Sub sin Sub abierto"}},
    {"UnderscoreWithoutSpaceIsNoContinuation",
     A "Dim valor_\nx",
     A "Dim valor_\nx"},
    {"UnderscoreLineInsideAContinuedStatementIsJoinedToo",
     A "x = a & _\n  _\n  b\na _\n_",
     A "x = a & b\na"},
    {"ContinuationThatTakesTheOnlyCrLfLeavesLineFeedsInsideOneLine",
     "Attribute x _\r\nSub A()\nb\nEnd Sub",
     "Attribute x Sub A()\nb\nEnd Sub", {}, Anchos(3, false), true},
    {"CrBeforeTrimmedSpacesInALineFeedFileKeepsThem",
     A "Sub A()\r  \nb\nEnd Sub",
     A "Sub A()\r  \n   b\nEnd Sub", {}, Anchos(3, false), true},
    {"RunsOfEmptyLinesBecomeOne",
     A "a\n\nb\n\n\nc\n\n\n\nd\n\n\n\n\ne",
     A "a\n\nb\n\nc\n\nd\n\ne"},
    {"EmptyLinesOfTheHeaderStay",
     "\n\nVERSION 1.0 CLASS\n\n\n\nBEGIN\nEND\n" A "x",
     "\n\nVERSION 1.0 CLASS\n\n\n\nBEGIN\nEND\n" A "x"},
    {"EmptyLinesRightAfterTheHeaderBecomeOne",
     "VERSION 1.0 CLASS\n" A "\n\n\n\nOption Explicit",
     "VERSION 1.0 CLASS\n" A "\nOption Explicit"},
    {"LinesOfSpacesCountAsEmptyAndTabsDoNot",
     A "a\n   \n  \nb\n\t\n\t\nc",
     A "a\n\nb\n\t\n\t\nc"},
    {"EmptyLineInsideABlockIsWrittenAsSpaces",
     A "Sub A()\nx\n\ny\nEnd Sub",
     A "Sub A()\n   x\n   \n   y\nEnd Sub"},
    {"BlankLineBeforeRoutinesCountsOneAlreadyThere",
     A "x\n\nSub A()\nEnd Sub\nPrivate Function F()\nEnd Function\nType T\nEnd Type\nEnum E\nEnd Enum\n"
       "Property Get P()\nEnd Property",
     A "x\n\nSub A()\nEnd Sub\n\nPrivate Function F()\nEnd Function\n\nType T\nEnd Type\n\nEnum E\n"
       "End Enum\nProperty Get P()\nEnd Property", {}, Anchos(3, true)},
    {"TwoEmptyLinesAboveARoutineBecomeOne",
     A "x\n\n\nSub A()\nEnd Sub",
     A "x\n\nSub A()\nEnd Sub", {}, Anchos(3, true)},
    {"BlankLineGoesAboveTheCommentOfARoutine",
     A "Option Explicit\n' Suma dos valores.\n' Devuelve el total.\nFunction Suma()\nEnd Function\n"
       "Rem otra\nSub B()\nEnd Sub",
     A "Option Explicit\n\n' Suma dos valores.\n' Devuelve el total.\nFunction Suma()\nEnd Function\n"
       "\nRem otra\nSub B()\nEnd Sub", {}, Anchos(3, true)},
    {"CommentAboveAnEmptyLineStaysApartFromTheRoutine",
     A "x\n' suelto\n\nSub A()\nEnd Sub",
     A "x\n' suelto\n\nSub A()\nEnd Sub", {}, Anchos(3, true)},
    {"BlankLineGoesAboveTheDirectivesAroundARoutinesHeaders",
     A "x = 1\n' doc\n#If VBA7 Then\nPrivate Function A() As LongPtr\n#Else\n"
       "Private Function A() As Long\n#End If\nA = 1\nEnd Function",
     A "x = 1\n\n' doc\n#If VBA7 Then\nPrivate Function A() As LongPtr\n#Else\n"
       "Private Function A() As Long\n#End If\n   A = 1\nEnd Function",
     {}, Anchos(3, true)},
    {"RoutinesInsideADirectiveGetTheirLineInsideIt",
     A "#If X Then\nSub A()\nEnd Sub\nSub B()\nEnd Sub\n#End If",
     A "\n#If X Then\n   Sub A()\n   End Sub\n   \n   Sub B()\n   End Sub\n#End If", {},
     Anchos(3, true)},
    {"BlankLineAboveAHeaderOpenPastItsBranchStaysInTheBranch",
     A "#If X Then\ny = 1\nSub A()\n#Else\ny = 2\nSub A()\n#End If\nz = 1\nEnd Sub",
     A "#If X Then\n   y = 1\n   \nSub A()\n#Else\n   y = 2\n   \nSub A()\n#End If\n   z = 1\n"
       "End Sub", {}, Anchos(3, true)},
    {"HeadersOfBothBranchesWithTheirAttributesStayTogether",
     A "x = 1\n#If VBA7 Then\nPublic Function M() As LongPtr\nAttribute M.VB_Description = \"d\"\n"
       "#Else\nPublic Function M() As Long\nAttribute M.VB_Description = \"d\"\n#End If\nEnd Function",
     A "x = 1\n\n#If VBA7 Then\nPublic Function M() As LongPtr\n   Attribute M.VB_Description = \"d\"\n"
       "#Else\nPublic Function M() As Long\n   Attribute M.VB_Description = \"d\"\n#End If\n"
       "End Function", {}, Anchos(3, true)},
    {"RoutineOnOneLineIsNoHeaderOfTheNext",
     A "x\nSub A(): End Sub\nSub B(): End Sub\nProperty Get P(): End Property",
     A "x\n\nSub A(): End Sub\n\nSub B(): End Sub\nProperty Get P(): End Property", {},
     Anchos(3, true)},
    {"EveryKindOfBlockMovesByItsOwnWidth",
     A "Private Type T\na As Long\nEnd Type\nEnum E\nUno\nEnd Enum\nProperty Get P() As Long\nP = 1\n"
       "End Property\nSub A()\nIf x Then\nWith y\n.z = 1\nEnd With\nElseIf w Then\nFor i = 1 To 2\n"
       "Next\nElse\nDo\nWhile v\nWend\nLoop\nEnd If\nSelect Case n\nCase 1\nq = 1\nCase Else\n"
       "q = 2\nEnd Select\n#If Win32 Then\nr = 1\n#Else\nr = 2\n#End If\nEnd Sub\n",
     A "Private Type T\n       a As Long\nEnd Type\nEnum E\n       Uno\nEnd Enum\n"
       "Property Get P() As Long\n         P = 1\nEnd Property\nSub A()\n    If x Then\n      With y\n"
       "         .z = 1\n      End With\n    ElseIf w Then\n      For i = 1 To 2\n      Next\n    Else\n"
       "      Do\n            While v\n            Wend\n      Loop\n    End If\n    Select Case n\n"
       "            Case 1\n                    q = 1\n            Case Else\n                    q = 2\n"
       "    End Select\n    #If Win32 Then\n      r = 1\n    #Else\n      r = 2\n    #End If\nEnd Sub",
     {}, ConfigIndentacion{.If = 2, .With = 3, .SubFunction = 4, .For = 5, .DoWhile = 6,
                           .TypeEnum = 7, .Select = 8, .Property = 9, .LineaVacia = false}},
    {"RoutineBelowZeroGetsNoBlankLine",
     A "If x Then\nSub A()\nEnd Sub\nEnd If",
     A "If x Then\n'''Sub A()\n'''End Sub\nEnd If", {Motivo::BajoCero, 3},
     ConfigIndentacion{.If = -3, .LineaVacia = true}},
    {"BlockOpenedOnTheLastLineIsLeftOpen",
     A "x\nSub A()",
     A "x\nSub A()", {Motivo::Desbalanceado, 3, "Sub abierto en la línea 3 sin End Sub"}},
    {"NextClosesOneLoopPerNameItLists",
     A "For i = 1 To 2\nFor j = 1 To 2\nx\nNext j, i\nFor k = 1 To 2\nNext k ' uno, dos\ny",
     A "For i = 1 To 2\n   For j = 1 To 2\n      x\nNext j, i\nFor k = 1 To 2\nNext k ' uno, dos\ny"},
    {"RoutineClosedWhileAForIsOpenNamesTheFor",
     A "Sub A()\nFor i = 1 To 2\nx\nEnd Sub",
     A "Sub A()\n   For i = 1 To 2\n      x\nEnd Sub",
     {Motivo::BloqueEquivocado, 5, "End Sub, pero está abierto el For de la línea 3"}},
    {"ForLeftOpenIsToldByTheLineThatOpenedIt",
     A "Sub A()\nEnd Sub\nFor i = 1 To 2\nx",
     A "Sub A()\nEnd Sub\nFor i = 1 To 2\n   x",
     {Motivo::Desbalanceado, 4, "For abierto en la línea 4 sin Next"}},
    {"AllWidthsZeroWriteFlushLeftAndStillAddBlankLines",
     A "  Sub A()\n    If x Then\n  y\n\n\n  End If\nEnd Sub",
     A "\nSub A()\nIf x Then\ny\n\nEnd If\nEnd Sub", {}, Anchos(0, true)},
    {"LowercasingTouchesOnlyAsciiSoCodePageBytesPassThrough",
     A "SUB A()\n\xC9ND SUB\n\xD1o = \"\xE1\xE9\"\nEND SUB",
     A "SUB A()\n   \xC9ND SUB\n   \xD1o = \"\xE1\xE9\"\nEND SUB"},
    {"LoneLineFeedInACrLfFileIsAnOrdinaryCharacter",
     "Attribute x\r\nSub A()\n  x\r\nEnd Sub\r\n",
     "Attribute x\r\nSub A()\n  x\r\nEnd Sub", {}, Anchos(3, false), true},
    {"LineFeedOnlyFileUsesLineFeedThroughout",
     A "Sub A()\n   x = 1 _\n   + 2\n\n\nIf y Then\nz\nEnd If\nEnd Sub\n",
     A "Sub A()\n   x = 1 + 2\n   \n   If y Then\n      z\n   End If\nEnd Sub", {},
     Anchos(3, false), true},
    {"LineFeedOnlyFileGetsLineFeedBlankLines",
     A "x\nSub A()\nEnd Sub\n",
     A "x\n\nSub A()\nEnd Sub", {}, Anchos(3, true), true},
    {"TextWithoutAnyBreakIsOneTrimmedLine",
     "   Attribute x   ",
     "Attribute x", {}, Anchos(3, false), true},
    {"EmptyTextGivesNoLines",
     "", "", {}, Anchos(3, true)},
    {"LinesBetweenTheMarksAreKeptByteForByte",
     A "Sub A()\nx = 1\n   ' Sangrix: Off  \n   a  =  1   \n\n\n\n  b = _\n     2\n\t\n"
       "' SANGRIX: ON\ny\nEnd Sub",
     A "Sub A()\n   x = 1\n   ' Sangrix: Off\n   a  =  1   \n\n\n\n  b = _\n     2\n\t\n"
       "   ' SANGRIX: ON\n   y\nEnd Sub"},
    {"BlocksBetweenTheMarksStillCount",
     A "Sub A()\n' sangrix: off\nIf x Then\n  y\n' sangrix: on\nEnd If\nEnd Sub",
     A "Sub A()\n   ' sangrix: off\nIf x Then\n  y\n      ' sangrix: on\n   End If\nEnd Sub"},
    {"BlockLeftOpenBetweenTheMarksIsTold",
     A "' sangrix: off\nIf x Then\n' sangrix: on",
     A "' sangrix: off\nIf x Then\n   ' sangrix: on",
     {Motivo::Desbalanceado, 3, "If abierto en la línea 3 sin End If"}},
    {"NoEmptyLineIsPutBeforeARoutineBetweenTheMarks",
     A "' sangrix: off\nSub A()\nEnd Sub\n' sangrix: on\nSub B()\nEnd Sub",
     A "' sangrix: off\nSub A()\nEnd Sub\n' sangrix: on\n\nSub B()\nEnd Sub", {},
     Anchos(3, true)},
    {"MarkWithoutItsPartnerKeepsTheRestOfTheFile",
     A "' sangrix: on\n  x\n' sangrix: off\n  y\n\n\n",
     A "' sangrix: on\nx\n' sangrix: off\n  y"},
};
// clang-format on

#undef A

INSTANTIATE_TEST_SUITE_P(Casos, ReglasTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(FormatearTexto, EveryBreakGivesTheBreakItUsed) {
    EXPECT_EQ(FormatearTexto("a\r\nb\nc", {}).salto, SaltoLinea::CrLf);
    EXPECT_EQ(FormatearTexto("a\nb\rc", {}).salto, SaltoLinea::Lf);
    EXPECT_EQ(FormatearTexto("a\rb", {}).salto, SaltoLinea::CrLf);
}

// The only texts that do not end with their break: those whose break is LF
// alone and whose last line ends in CR, which the break would make a CR LF.
// Once joined into one line there is no LF left to tell the break by, and
// the text ends as one of CR LF.
TEST(FormatearTexto, LineFeedTextEndingInCrGetsNoFinalBreak) {
    ComprobarFormato("Attribute x\nIf a Then\nb\nEnd If\nx \r", Anchos(3, false),
                     "Attribute x\nIf a Then\n   b\nEnd If\nx \r");
    ComprobarFormato("x _\n y \r", Anchos(3, false), "x y \r\r\n");
}

TEST(FormatearTexto, MillionEmptyLinesCollapseToOne) {
    std::string entrada = "Attribute x\r\n";
    for (int i = 1; i < 1000000; ++i) {
        entrada += "\r\n";
    }
    entrada += "y";
    EXPECT_EQ(FormatearTexto(entrada, {}).texto, "Attribute x\r\n\r\ny\r\n");
}

// A formatting that cannot finish gives no text and a verdict with its
// reason and the input line where it stopped.
struct CasoFallo {
    const char* nombre;
    const char* entrada;
    ConfigIndentacion config;
    Motivo motivo;
    std::size_t linea;
};

void PrintTo(const CasoFallo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FallosTest : public testing::TestWithParam<CasoFallo> {};

TEST_P(FallosTest, StopsWithTheReasonAndTheInputLine) {
    const CasoFallo& c = GetParam();
    ComprobarFormato(Crlf(c.entrada), c.config, "", {c.motivo, c.linea});
    EXPECT_TRUE(EsFallo(FormatearTexto(Crlf(c.entrada), c.config).veredicto));
}

ConfigIndentacion Ancho(std::int32_t ConfigIndentacion::*campo, std::int32_t valor) {
    ConfigIndentacion c;
    c.*campo = valor;
    return c;
}

// The lines are counted in the input: joined and dropped lines count.
const CasoFallo kFallos[] = {
    {"PublicAloneAfterTheAttribute", "Attribute x\nPublic", {}, Motivo::SinPalabraDetras, 2},
    {"PrivateAloneAfterTheAttribute",
     "Attribute x\nSub A()\n\n\n  PRIVATE  \nEnd Sub",
     {},
     Motivo::SinPalabraDetras,
     5},
    {"LevelOverflowsUpwards", "Attribute x\nx = 1 _\n  + 2\nIf a Then\nIf b Then",
     Ancho(&ConfigIndentacion::If, INT_MAX), Motivo::Desbordamiento, 5},
    {"LevelOverflowsDownwards", "Attribute x\nIf a Then\nIf b Then",
     Ancho(&ConfigIndentacion::If, INT_MIN), Motivo::Desbordamiento, 3},
    {"CaseWidthOverflows", "Attribute x\nSelect Case x\nCase 1",
     Ancho(&ConfigIndentacion::Select, 0x40000000), Motivo::Desbordamiento, 3},
    {"LineTooLargeForMemory", "Attribute x\nSub A()\nx",
     Ancho(&ConfigIndentacion::SubFunction, -INT_MAX), Motivo::MemoriaInsuficiente, 3},
};

INSTANTIATE_TEST_SUITE_P(Casos, FallosTest, testing::ValuesIn(kFallos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Indentador, StopsBeforeTheResultOutgrowsItsLimit) {
    ConfigIndentacion c;
    c.SubFunction = 1000;
    Indentador pequeno("\r\n", c, 500);
    pequeno.Linea("Attribute x", 1);
    pequeno.Linea("Sub A()", 2);
    EXPECT_THROW(pequeno.Linea("x", 3), Detencion);
    Indentador suficiente("\r\n", c, 2000);
    suficiente.Linea("Attribute x", 1);
    suficiente.Linea("Sub A()", 2);
    EXPECT_NO_THROW(suficiente.Linea("x", 3));
}

}  // namespace
}  // namespace sangrix
