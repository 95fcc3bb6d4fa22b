#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComprobarFormato.h"

// Constructs that real projects hold and that a first-word reading gets
// wrong: each row is shaped like the code it comes from.

namespace sangrix {
namespace {

using prueba::ComprobarFormato;
using prueba::Crlf;
using prueba::Esperado;
using prueba::LeerDatos;

ConfigIndentacion Tres() {
    ConfigIndentacion c;
    c.LineaVacia = false;
    return c;
}

struct Caso {
    const char* nombre;
    const char* entrada;
    const char* esperado;
    Esperado veredicto = {};
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class CodigoRealTest : public testing::TestWithParam<Caso> {};

TEST_P(CodigoRealTest, FormatsWhatTheCompilerSees) {
    const Caso& c = GetParam();
    ComprobarFormato(Crlf(c.entrada), Tres(), prueba::ConSaltoFinal(Crlf(c.esperado)), c.veredicto);
}

#define A "Attribute VB_Name = \"m\"\n"

// clang-format off
const Caso kCasos[] = {
    // Conditional compilation: one branch is compiled, so each starts where
    // the first did and the text goes on from where the first ended.
    {"IfDirectiveGivesOneProcedureTwoHeaders",
     A "#If Win64 Then\nPrivate Sub X(ByVal p As LongPtr)\n#Else\nPrivate Sub X(ByVal p As Long)\n#End If\n"
       "y = p\nEnd Sub",
     A "#If Win64 Then\nPrivate Sub X(ByVal p As LongPtr)\n#Else\nPrivate Sub X(ByVal p As Long)\n"
       "#End If\n   y = p\nEnd Sub"},
    {"IfDirectiveBranchesNestAndElseIfStartsWhereTheFirstDid",
     A "Sub A()\n#If VBA7 Then\n#If Win64 Then\nDim h As LongPtr\n#Else\nDim h As Long\n#End If\n"
       "#ElseIf Mac Then\nFor i = 1 To 2\n#Else\nDim h As Long\n#End If\nx\nEnd Sub",
     A "Sub A()\n   #If VBA7 Then\n      #If Win64 Then\n         Dim h As LongPtr\n      #Else\n"
       "         Dim h As Long\n      #End If\n   #ElseIf Mac Then\n   For i = 1 To 2\n   #Else\n"
       "      Dim h As Long\n   #End If\n   x\nEnd Sub"},
    {"IfDirectiveGoesOnFromTheFirstBranchNotTheLast",
     A "Sub A()\n#If VBA7 Then\nIf x Then\n#Else\nIf x Then y = 1\n#End If\nz = 2\nEnd If\nEnd Sub",
     A "Sub A()\n   #If VBA7 Then\n   If x Then\n   #Else\n      If x Then y = 1\n   #End If\n"
       "      z = 2\n   End If\nEnd Sub"},
    {"IfDirectiveWithoutItsIfIsTold",
     A "#Else\nx\n#End If",
     A "#Else\nx\n#End If", {Motivo::BajoCero, 2, "#Else sin #If abierto"}},

    // Several statements on one line act in order.
    {"RoutineOpenedAndClosedOnOneLine",
     A "Private Sub X(): End Sub\ny",
     A "Private Sub X(): End Sub\ny"},
    {"LoopOnOneLine",
     A "Sub A()\nFor i = 1 To 3: a(i) = 0: Next\nWith x: .A = 1: End With\nEnd Sub",
     A "Sub A()\n   For i = 1 To 3: a(i) = 0: Next\n   With x: .A = 1: End With\nEnd Sub"},
    {"CaseWithItsStatementOnTheSameLine",
     A "Select Case n\nCase 1: y = 2\nCase Else: y = 3\nEnd Select",
     A "Select Case n\n   Case 1: y = 2\n   Case Else: y = 3\nEnd Select"},
    {"BlockOpenedAfterAStatementOnItsLine",
     A "Sub A()\nx = 1: If x Then\ny\nEnd If\nEnd Sub",
     A "Sub A()\n   x = 1: If x Then\n      y\n   End If\nEnd Sub"},
    {"ColonsThatSeparateNothing",
     A "Sub A()\nMsgBox \"a: End Sub\", Title:=\"t\"\nd = #12:30:00 PM#\nx = 1 ' nota: End Sub\n"
       "If x Then y = 1: End Sub\nz\nEnd Sub",
     A "Sub A()\n   MsgBox \"a: End Sub\", Title:=\"t\"\n   d = #12:30:00 PM#\n   x = 1 ' nota: End Sub\n"
       "   If x Then y = 1: End Sub\n   z\nEnd Sub"},
    {"LabelIsNoStatement",
     A "Sub A()\nOn Error GoTo Fin\nx\nFin:\nIf Err Then\ny\nEnd If\nSalir: End Sub",
     A "Sub A()\n   On Error GoTo Fin\n   x\n   Fin:\n   If Err Then\n      y\n   End If\nSalir: End Sub"},
    {"LineNumbersAreLikeLabels",
     A "Sub A()\n10      If x Then\n20          y\n30      End If\n132 For i = 1 To 2\n140 Next\nEnd Sub",
     A "Sub A()\n   10      If x Then\n      20          y\n   30      End If\n   132 For i = 1 To 2\n"
       "   140 Next\nEnd Sub"},

    // Words that are not what their first letters say.
    {"MembersOfTypeAndEnumOpenNothing",
     A "Private Type Campo\nType As Integer\nProperty As String\nSelect As Long\nEnd Type\n"
       "Public Enum Modo\nIf = 1\nNext\nEnd Enum\nx",
     A "Private Type Campo\n   Type As Integer\n   Property As String\n   Select As Long\nEnd Type\n"
       "Public Enum Modo\n   If = 1\n   Next\nEnd Enum\nx"},
    {"DeclarationWhoseSecondWordIsAsOpensNothing",
     A "Private Property As String\nPublic Type As Long\nx",
     A "Private Property As String\nPublic Type As Long\nx"},

    // Refusals name the first line that goes wrong.
    {"ClosingWithoutOpeningIsToldAtItsLine",
     A "Sub A()\nx\nEnd Sub\nEnd If\ny",
     A "Sub A()\n   x\nEnd Sub\nEnd If\ny", {Motivo::BajoCero, 5, "End If sin If abierto"}},
    {"RoutineLeftOpenIsToldByItsHeader",
     A "Sub A()\nx\nSub B()\ny\nEnd Sub",
     A "Sub A()\n   x\n   Sub B()\n      y\n   End Sub",
     {Motivo::Desbalanceado, 2, "Sub abierto en la línea 2 sin End Sub"}},
};
// clang-format on

#undef A

INSTANTIATE_TEST_SUITE_P(Casos, CodigoRealTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CodigoReal, ClassWithConditionalHeadersAndOneLineStatements) {
    ComprobarFormato(LeerDatos("clsVentana.cls"), Tres(), LeerDatos("clsVentana.esperado.cls"));
}

TEST(CodigoReal, ContinuedStatementTooLongToJoinKeepsItsLines) {
    const std::string cabecera = "Attribute VB_Name = \"m\"\r\nSub A()\r\n";
    const std::string a400 = "\"" + std::string(400, 'a') + "\"";
    // Joined, it would pass 1,023 bytes. The first line goes where the
    // statement goes; each of the others moves by as many spaces as the first
    // did (from 4 to 3), and none goes past the margin.
    ComprobarFormato(cabecera + "    x = " + a400 + " & _\r\n        " + a400 +
                         " & _\r\n\"b\" & _   \r\n  " + a400 + "\r\nEnd Sub\r\n",
                     Tres(),
                     cabecera + "   x = " + a400 + " & _\r\n       " + a400 +
                         " & _\r\n\"b\" & _\r\n " + a400 + "\r\nEnd Sub\r\n");
    // A last line left empty by the continuation before it stays empty:
    // written with the spaces of its neighbours, the next formatting would
    // find it moved.
    ComprobarFormato(cabecera + "    x = " + a400 + " & _\r\n        " + a400 + " & _\r\n" + a400 +
                         " & _\r\n\r\nEnd Sub\r\n",
                     Tres(),
                     cabecera + "   x = " + a400 + " & _\r\n       " + a400 + " & _\r\n" + a400 +
                         " & _\r\n\r\nEnd Sub\r\n");
    // Short enough, it is joined as ever.
    const std::string a100 = "\"" + std::string(100, 'a') + "\"";
    ComprobarFormato(
        cabecera + "x = " + a100 + " & _\r\n    " + a100 + " & _\r\n    " + a100 + "\r\nEnd Sub",
        Tres(), cabecera + "   x = " + a100 + " & " + a100 + " & " + a100 + "\r\nEnd Sub\r\n");
}

// A long line gets as much of its indentation as the editor's 1,023 bytes
// leave room for, never less than it had: the file is not refused for it.
TEST(CodigoReal, LongLineGetsTheIndentationThatFits) {
    const std::string cabecera = "Attribute VB_Name = \"m\"\r\nSub A()\r\nFor i = 1 To 2\r\n";
    const std::string linea = "Print #1, \"" + std::string(1010, 'a') + "\"";  // 1,022 bytes
    ComprobarFormato(cabecera + linea + "\r\nNext\r\nEnd Sub", Tres(),
                     "Attribute VB_Name = \"m\"\r\nSub A()\r\n   For i = 1 To 2\r\n " + linea +
                         "\r\n   Next\r\nEnd Sub\r\n");

    // A line already too long in the input stays as it is.
    const std::string yaLarga = "  " + linea + std::string(10, 'b');
    ComprobarFormato(cabecera + yaLarga + "\r\nNext\r\nEnd Sub", Tres(),
                     "Attribute VB_Name = \"m\"\r\nSub A()\r\n   For i = 1 To 2\r\n" + yaLarga +
                         "\r\n   Next\r\nEnd Sub\r\n");

    std::string hondo = "Attribute VB_Name = \"m\"\r\n";
    for (int i = 0; i < 86; ++i) {  // 86 levels of 3 spaces: 258
        hondo += "If x Then\r\n";
    }
    hondo += "y\r\n";
    const TextoFormateado r = FormatearTexto(hondo, Tres());
    EXPECT_EQ(r.veredicto.motivo, Motivo::SangriaExcesiva);
    EXPECT_EQ(r.veredicto.linea, 88u);
}

// The editor's limits, each on its value and one byte or space past it.
struct CasoLimite {
    std::string nombre;
    std::string entrada;
    std::string esperado;
    Esperado veredicto = {};
    ConfigIndentacion config = Tres();
};

void PrintTo(const CasoLimite& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LimitesDelEditor : public testing::TestWithParam<CasoLimite> {};

TEST_P(LimitesDelEditor, HoldOnTheLimitAndStopOnePastIt) {
    const CasoLimite& c = GetParam();
    ComprobarFormato(c.entrada, c.config, c.esperado, c.veredicto);
}

// A statement of exactly `largo` bytes: x = "aaa…".
std::string Sentencia(std::size_t largo) {
    return "x = \"" + std::string(largo - 6, 'a') + "\"";
}

// `lineas` as line 3 of a module, inside a Sub: written at three spaces.
std::string EnUnaRutina(const std::string& lineas) {
    return "Attribute VB_Name = \"m\"\r\nSub A()\r\n" + lineas + "\r\nEnd Sub\r\n";
}

// Four Ifs of 64 spaces put a line at 256, and a With of one space inside
// them at 257: as it stands in the input (flush left) or as it is written.
std::string Anidados(bool conWith, bool formateado) {
    std::string texto = "Attribute VB_Name = \"m\"\r\n";
    const auto linea = [&](int espacios, const char* sentencia) {
        texto += std::string(formateado ? espacios : 0, ' ') + sentencia + "\r\n";
    };
    for (int i = 0; i < 4; ++i) {
        linea(64 * i, "If x Then");
    }
    if (conWith) {
        linea(256, "With w");
        linea(257, "y");
        linea(256, "End With");
    } else {
        linea(256, "y");
    }
    for (int i = 3; i >= 0; --i) {
        linea(64 * i, "End If");
    }
    return texto;
}

std::vector<CasoLimite> CasosLimite() {
    ConfigIndentacion if64 = Tres();
    if64.If = 64;
    ConfigIndentacion if64With1 = if64;
    if64With1.With = 1;
    // x = "aaa…" & _ / "b": joined, four bytes longer than its first line.
    const auto continuada = [](std::size_t unida) {
        return Sentencia(unida - 6) + " & _\r\n\"b\"";
    };
    return {
        {"LineOf1023BytesWithItsIndentationIsWrittenWhole", EnUnaRutina(Sentencia(1020)),
         EnUnaRutina("   " + Sentencia(1020))},
        {"LineOf1024BytesWithItsIndentationGetsTheSpacesThatFit", EnUnaRutina(Sentencia(1021)),
         EnUnaRutina("  " + Sentencia(1021))},
        {"JoinedLineOf1023BytesWithItsIndentationIsJoined", EnUnaRutina(continuada(1020)),
         EnUnaRutina("   " + Sentencia(1014) + " & \"b\"")},
        {"JoinedLineOf1024BytesWithItsIndentationKeepsItsLines", EnUnaRutina(continuada(1021)),
         EnUnaRutina("   " + Sentencia(1015) + " & _\r\n   \"b\"")},
        {"InputLineOf1023BytesKeepsNoMoreThanFits", EnUnaRutina(" " + Sentencia(1022)),
         EnUnaRutina(" " + Sentencia(1022))},
        // The input already held a line that long: the editor loaded it.
        {"InputLineOf1024BytesIsKeptWithItsIndentation", EnUnaRutina("  " + Sentencia(1022)),
         EnUnaRutina("  " + Sentencia(1022))},
        {"IndentationOf256SpacesIsWritten",
         Anidados(false, false),
         Anidados(false, true),
         {},
         if64},
        {"IndentationOf257SpacesIsRefused",
         Anidados(true, false),
         Anidados(true, true),
         {Motivo::SangriaExcesiva, 7},
         if64With1},
    };
}

INSTANTIATE_TEST_SUITE_P(Casos, LimitesDelEditor, testing::ValuesIn(CasosLimite()),
                         [](const auto& info) { return info.param.nombre; });

}  // namespace
}  // namespace sangrix
