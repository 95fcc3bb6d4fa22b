#include <gtest/gtest.h>

#include <string>

#include "ComprobarFormato.h"

// Every block is closed by its own kind: a closer must close the innermost
// block open, and that block must be of its kind. Each row is a module
// written with "\n", its verdict, the line it names and how it tells it.

namespace sangrix {
namespace {

using prueba::ComprobarFormato;
using prueba::ConSaltoFinal;
using prueba::Crlf;

ConfigIndentacion Cuatro() {
    return prueba::Anchos(4, false);
}

struct Caso {
    const char* nombre;
    const char* entrada;
    Motivo motivo;
    std::size_t linea;
    const char* explicacion;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class CierresTest : public testing::TestWithParam<Caso> {};

TEST_P(CierresTest, NameTheLineAtFaultAndTheBlockOpen) {
    const Caso& c = GetParam();
    const TextoFormateado r = FormatearTexto(Crlf(c.entrada), Cuatro());
    EXPECT_EQ(r.veredicto.motivo, c.motivo);
    EXPECT_EQ(r.veredicto.linea, c.linea);
    EXPECT_EQ(DescribirMotivo(r.veredicto), c.explicacion);
}

#define A "Attribute VB_Name = \"Modulo1\"\n"

// clang-format off
const Caso kCasos[] = {
    // Closers of the wrong kind whose levels would cancel out.
    {"PropertyClosedByEndFunction",
     A "Property Get P()\nP = 1\nEnd Function",
     Motivo::BloqueEquivocado, 4, "End Function, pero está abierto el Property de la línea 2"},
    {"ForEachClosedByEndIf",
     A "Sub A()\nFor Each c In x\ny\nEnd If\nEnd Sub",
     Motivo::BloqueEquivocado, 5, "End If, pero está abierto el For de la línea 3"},
    {"WhileClosedByEndIf",
     A "While x\ny\nEnd If",
     Motivo::BloqueEquivocado, 4, "End If, pero está abierto el While de la línea 2"},
    {"MissingEndIfAndASurplusOneLater",
     A "Sub A()\nIf a Then\nx\nEnd Sub\nSub B()\nEnd If\nEnd Sub",
     Motivo::BloqueEquivocado, 5, "End Sub, pero está abierto el If de la línea 3"},
    {"EndIfInsideASub",
     A "Sub X()\nb = 1\nEnd If\nEnd Sub",
     Motivo::BloqueEquivocado, 4, "End If, pero está abierto el Sub de la línea 2"},
    {"EndSubInsideAFunction",
     A "Function F()\nEnd Sub",
     Motivo::BloqueEquivocado, 3, "End Sub, pero está abierto el Function de la línea 2"},
    {"LoopClosingAFor",
     A "For i = 1 To 2\nLoop",
     Motivo::BloqueEquivocado, 3, "Loop, pero está abierto el For de la línea 2"},
    {"WendClosingADo",
     A "Sub A()\nDo\nWend\nEnd Sub",
     Motivo::BloqueEquivocado, 4, "Wend, pero está abierto el Do de la línea 3"},
    {"NextClosingAWith",
     A "With x\nNext",
     Motivo::BloqueEquivocado, 3, "Next, pero está abierto el With de la línea 2"},
    {"NextOfTwoLoopsWithAnIfInside",
     A "For i = 1 To 2\nFor j = 1 To 2\nIf a Then\nNext j, i",
     Motivo::BloqueEquivocado, 5, "Next, pero está abierto el If de la línea 4"},
    {"ElseInsideAFor",
     A "If a Then\nFor i = 1 To 2\nElse\nNext\nEnd If",
     Motivo::BloqueEquivocado, 4, "Else, pero está abierto el For de la línea 3"},
    {"CaseInsideAnIf",
     A "Select Case x\nCase 1\nIf a Then\nCase 2\nEnd If\nEnd Select",
     Motivo::BloqueEquivocado, 5, "Case, pero está abierto el If de la línea 4"},
    {"EndSelectInsideAWith",
     A "Select Case x\nCase 1\nWith y\nEnd Select",
     Motivo::BloqueEquivocado, 5, "End Select, pero está abierto el With de la línea 4"},
    {"EndWithInsideASelect",
     A "With y\nSelect Case x\nCase 1\nEnd With",
     Motivo::BloqueEquivocado, 5, "End With, pero está abierto el Select de la línea 3"},
    {"EndTypeInsideAnEnum",
     A "Enum E\nUno\nEnd Type",
     Motivo::BloqueEquivocado, 4, "End Type, pero está abierto el Enum de la línea 2"},
    {"NestedTwoDeepClosedOutOfOrder",
     A "Sub A()\nIf a Then\nFor i = 1 To 2\nEnd If\nNext\nEnd Sub",
     Motivo::BloqueEquivocado, 5, "End If, pero está abierto el For de la línea 4"},

    // With no block open at all.
    {"EndIfAtTheTopLevel", A "x = 1\nEnd If", Motivo::BajoCero, 3, "End If sin If abierto"},
    {"CaseWithoutSelect", A "Case 1", Motivo::BajoCero, 2, "Case sin Select abierto"},
    {"ElseDirectiveWithoutIf", A "#Else\nx", Motivo::BajoCero, 2, "#Else sin #If abierto"},
    {"EndIfDirectiveWithoutIf", A "#End If", Motivo::BajoCero, 2, "#End If sin #If abierto"},

    // Left open: the line that opened the innermost one.
    {"DirectiveLeftOpen", A "Sub A()\n#If X Then\nx\nEnd Sub",
     Motivo::Desbalanceado, 3, "#If abierto en la línea 3 sin #End If"},
    {"CaseLeftOpenIsToldByItsSelect", A "Select Case x\nCase 1\ny",
     Motivo::Desbalanceado, 2, "Select abierto en la línea 2 sin End Select"},

    // Code the compiler takes.
    {"SelectWithoutCase", A "Sub A()\nSelect Case x\nEnd Select\nEnd Sub", Motivo::Ninguno, 0, ""},
    {"SelectWhoseCasesAreCommentedOut",
     A "Sub A()\nSelect Case x\n' Case 1\n'   y = 1\nEnd Select\nz = 2\nEnd Sub",
     Motivo::Ninguno, 0, ""},
    {"RoutineWithTwoHeaders",
     A "#If VBA7 Then\nPrivate Function A() As LongPtr\n#Else\nPrivate Function A() As Long\n"
       "#End If\nA = 0\nEnd Function",
     Motivo::Ninguno, 0, ""},
    {"BranchClosesABlockOpenedBeforeItsIf",
     A "Sub A()\nIf a Then\n#If X Then\nEnd If\n#Else\nEnd If\n#End If\nEnd Sub",
     Motivo::Ninguno, 0, ""},
    {"CasesInTheBranchesOfAnIf",
     A "Select Case x\n#If X Then\nCase 1\n#Else\nCase 2\n#End If\ny\nEnd Select",
     Motivo::Ninguno, 0, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, CierresTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// #If between an If and its ElseIf or End If, with a different If header in
// each branch: the If's lines stand where the If does, whatever branch they
// are in, and the # lines where their #If does.
TEST(DirectivasEntreRamas, LinesOfAnIfStandWithTheIfInEveryBranch) {
    ComprobarFormato(
        Crlf(A "Sub S()\nIf a Then\nx = 1\n#If W Then\nElseIf b Then\n#Else\n"
               "ElseIf c Then\n#End If\ny = 2\nEnd If\nEnd Sub"),
        Cuatro(),
        ConSaltoFinal(Crlf(A "Sub S()\n    If a Then\n        x = 1\n        #If W Then\n"
                             "    ElseIf b Then\n        #Else\n    ElseIf c Then\n"
                             "        #End If\n        y = 2\n    End If\nEnd Sub")));
    ComprobarFormato(
        Crlf(A "Sub S()\n#If X Then\nIf a Then\n#Else\nIf b Then\n#End If\ny = 1\nEnd If\nEnd Sub"),
        Cuatro(),
        ConSaltoFinal(Crlf(A "Sub S()\n    #If X Then\n    If a Then\n    #Else\n    If b Then\n"
                             "    #End If\n        y = 1\n    End If\nEnd Sub")));
}

#undef A

}  // namespace
}  // namespace sangrix
