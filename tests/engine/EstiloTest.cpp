#include <gtest/gtest.h>

#include <string>

#include "ComprobarFormato.h"

// A project's own style: each switch with its default, which keeps the
// rules as they are, and on; each row's output is a fixed point.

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
    const char* esperado;
    ConfigIndentacion config = Cuatro();
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class EstiloTest : public testing::TestWithParam<Caso> {};

TEST_P(EstiloTest, WritesTheLinesAsTheProjectsStyleAsks) {
    const Caso& c = GetParam();
    ComprobarFormato(Crlf(c.entrada), c.config, ConSaltoFinal(Crlf(c.esperado)));
}

template <typename Cambio>
ConfigIndentacion Con(Cambio cambio) {
    ConfigIndentacion c = Cuatro();
    cambio(c);
    return c;
}

const ConfigIndentacion kCabecera = Con([](auto& c) { c.MantenerCabecera = true; });
const ConfigIndentacion kAtributos = Con([](auto& c) { c.AtributosAlMargen = true; });
const ConfigIndentacion kEtiquetas = Con([](auto& c) { c.EtiquetasAlMargen = true; });
const ConfigIndentacion kSinUnir = Con([](auto& c) { c.UnirLineas = false; });
const ConfigIndentacion kDirectivaCero = Con([](auto& c) { c.DirectivaIf = 0; });
const ConfigIndentacion kDirectivaDos = Con([](auto& c) { c.DirectivaIf = 2; });
const ConfigIndentacion kDirectivasAlMargen = Con([](auto& c) { c.DirectivasAlMargen = true; });
const ConfigIndentacion kAlMargenSinAncho = Con([](auto& c) {
    c.DirectivasAlMargen = true;
    c.DirectivaIf = 0;
});

#define FORM                                                                           \
    "VERSION 5.00\nBegin VB.Form Form1 \n   Caption         =   \"Uno\"   \n   Begin " \
    "VB.CommandButton cmd\n      Caption =  \"&Ir\" _\n   End\nEnd\n"
#define CLASE "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1  'True\nEND\n"
#define A "Attribute VB_Name = \"Modulo1\"\n"

// clang-format off
const Caso kCasos[] = {
    // The header before the first Attribute line.
    {"FormHeaderIsTrimmedByDefault",
     FORM A "Sub A()\nx\nEnd Sub",
     "VERSION 5.00\nBegin VB.Form Form1\nCaption         =   \"Uno\"\nBegin VB.CommandButton cmd\n"
     "Caption =  \"&Ir\" End\nEnd\n" A "Sub A()\n    x\nEnd Sub"},
    {"FormHeaderIsKeptByteForByte",
     FORM A "Sub A()\nx\nEnd Sub",
     FORM A "Sub A()\n    x\nEnd Sub", kCabecera},
    {"ClassHeaderIsKeptByteForByte",
     CLASE "Attribute VB_Name = \"Clase1\"\n  Option Explicit",
     CLASE "Attribute VB_Name = \"Clase1\"\nOption Explicit", kCabecera},

    // Procedure attribute lines.
    {"AttributeLinesAreIndentedByDefault",
     A "Public Property Get Item() As Variant\nAttribute Item.VB_UserMemId = 0\nItem = 1\nEnd Property",
     A "Public Property Get Item() As Variant\n    Attribute Item.VB_UserMemId = 0\n    Item = 1\n"
       "End Property"},
    {"AttributeLinesStandAtTheMargin",
     A "Public Property Get Item() As Variant\n  Attribute Item.VB_UserMemId = 0\nItem = 1\nEnd Property",
     A "Public Property Get Item() As Variant\nAttribute Item.VB_UserMemId = 0\n    Item = 1\n"
       "End Property", kAtributos},

    // Labels and line numbers.
    {"LabelsAndNumbersAreIndentedByDefault",
     A "Sub A()\nIf x Then\nSalir:\n10 y = 1\nEnd If\nEnd Sub",
     A "Sub A()\n    If x Then\n        Salir:\n        10 y = 1\n    End If\nEnd Sub"},
    {"LabelsAndNumbersStandAtTheMargin",
     A "Sub A()\n  On Error GoTo Salir\nIf x Then\n    Salir:\n1 y = 1\n  20 y = 2\n12345 y = 3\n"
       "7\nEnd If\nReintento:   z = 1\nEnd Sub",
     A "Sub A()\n    On Error GoTo Salir\n    If x Then\nSalir:\n1       y = 1\n20      y = 2\n"
       "12345   y = 3\n7\n    End If\nReintento:   z = 1\nEnd Sub", kEtiquetas},
    {"NumberLongerThanTheIndentationGetsOneSpace",
     A "Sub A()\n123456 y = 1\nEnd Sub",
     A "Sub A()\n123456 y = 1\nEnd Sub", kEtiquetas},

    // Continued lines.
    {"ContinuedLinesAreJoinedByDefault",
     A "Sub A()\nx = a + _\n      b + _\n  c\n' nota _\nsigue\nEnd Sub",
     A "Sub A()\n    x = a + b + c\n    ' nota sigue\nEnd Sub"},
    {"ContinuedStatementMovesAsOnePiece",
     A "Sub A()\n  x = a + _\n        b + _\n    c\nIf a _\n  Then\ny = 1\nEnd If\nEnd Sub",
     A "Sub A()\n    x = a + _\n          b + _\n      c\n    If a _\n      Then\n        y = 1\n"
       "    End If\nEnd Sub", kSinUnir},
    {"CommentedContinuationKeepsItsLines",
     A "Sub A()\n' nota _\n'   que sigue\nx = 1\nEnd Sub",
     A "Sub A()\n    ' nota _\n    '   que sigue\n    x = 1\nEnd Sub", kSinUnir},

    // The width of #If blocks and where #If lines stand.
    {"DirectiveTakesTheIfWidthByDefault",
     A "Sub A()\n#If X Then\nx\n#End If\nEnd Sub",
     A "Sub A()\n    #If X Then\n        x\n    #End If\nEnd Sub"},
    {"DirectiveOfWidthTwo",
     A "Sub A()\n#If X Then\nx\n#End If\nEnd Sub",
     A "Sub A()\n    #If X Then\n      x\n    #End If\nEnd Sub", kDirectivaDos},
    {"NestedDirectivesOfWidthZeroKeepTheSurroundingLevel",
     A "Sub A()\n#If X Then\n#If Y Then\nIf a Then\nx\nEnd If\n#Else\ny\n#End If\n#End If\nEnd Sub",
     A "Sub A()\n    #If X Then\n    #If Y Then\n    If a Then\n        x\n    End If\n    #Else\n"
       "    y\n    #End If\n    #End If\nEnd Sub", kDirectivaCero},
    {"NestedDirectivesStandAtTheMargin",
     A "Sub A()\n#Const Z = 1\n#If X Then\n#If Y Then\nx\n#ElseIf W Then\ny\n#End If\n#End If\nEnd Sub",
     A "Sub A()\n#Const Z = 1\n#If X Then\n#If Y Then\n            x\n#ElseIf W Then\n            y\n"
       "#End If\n#End If\nEnd Sub", kDirectivasAlMargen},
    {"DirectivesAtTheMarginAroundCodeAtItsLevel",
     A "Sub A()\n    #If Win64 Then\nDim h As LongPtr\n#Else\nDim h As Long\n#End If\nEnd Sub",
     A "Sub A()\n#If Win64 Then\n    Dim h As LongPtr\n#Else\n    Dim h As Long\n#End If\nEnd Sub",
     kAlMargenSinAncho},
};
// clang-format on

#undef A
#undef CLASE
#undef FORM

INSTANTIATE_TEST_SUITE_P(Casos, EstiloTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
