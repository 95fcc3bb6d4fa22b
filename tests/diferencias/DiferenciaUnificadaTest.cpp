#include "diferencias/DiferenciaUnificada.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "apoyo/AplicarDiferencia.h"

namespace sangrix::diferencias {
namespace {

struct Caso {
    const char* nombre;
    std::string antes;
    std::string despues;
    std::string diferencia;  // without the two header lines
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class DiferenciaUnificadaTest : public testing::TestWithParam<Caso> {};

TEST_P(DiferenciaUnificadaTest, WritesWhatDiffUWrites) {
    const Caso& caso = GetParam();
    const std::string esperada =
        caso.diferencia.empty() ? "" : "--- dir/a.bas\n+++ dir/a.bas\n" + caso.diferencia;
    const std::string diferencia = DiferenciaUnificada(caso.antes, caso.despues, "dir/a.bas");
    EXPECT_EQ(diferencia, esperada);
    EXPECT_EQ(prueba::AplicarDiferencia(caso.antes, diferencia), caso.despues);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiferenciaUnificadaTest,
    testing::Values(
        Caso{"Equal", "a\nb\n", "a\nb\n", ""},
        Caso{"CrLfLinesKeepTheirCr", "a\r\nb\r\n", "a\r\n  b\r\n",
             "@@ -1,2 +1,2 @@\n a\r\n-b\r\n+  b\r\n"},
        Caso{"EmptyBecomesText", "", "x\n", "@@ -0,0 +1 @@\n+x\n"},
        Caso{"TextBecomesEmpty", "x\ny\n", "", "@@ -1,2 +0,0 @@\n-x\n-y\n"},
        Caso{"LineAddedAtTheEnd", "1\n2\n3\n4\n5\n", "1\n2\n3\n4\n5\n\n",
             "@@ -3,3 +3,4 @@\n 3\n 4\n 5\n+\n"},
        Caso{"LastLineWithoutBreak", "a\nb", "a\nb\n",
             "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
        Caso{"BothWithoutBreakAsContext", "a\nb\nc", "A\nb\nc",
             "@@ -1,3 +1,3 @@\n-a\n+A\n b\n c\n\\ No newline at end of file\n"},
        Caso{"ChangesFarApartMakeTwoHunks", "a\n1\n2\n3\n4\n5\n6\n7\nb\n",
             "A\n1\n2\n3\n4\n5\n6\n7\nB\n",
             "@@ -1,4 +1,4 @@\n-a\n+A\n 1\n 2\n 3\n@@ -6,4 +6,4 @@\n 5\n 6\n 7\n-b\n+B\n"},
        Caso{"ChangesWhoseContextsTouchShareAHunk", "a\n1\n2\n3\n4\n5\n6\nb\n",
             "A\n1\n2\n3\n4\n5\n6\nB\n",
             "@@ -1,8 +1,8 @@\n-a\n+A\n 1\n 2\n 3\n 4\n 5\n 6\n-b\n+B\n"},
        Caso{"WindowsBytesPassThrough", "A\xF1o\r\n", "  A\xF1o\r\n",
             "@@ -1 +1 @@\n-A\xF1o\r\n+  A\xF1o\r\n"}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

// Texts of random lines from a few, so that they share many lines.
std::string TextoAlAzar(std::mt19937& azar, std::size_t lineas) {
    static const char* const kLineas[] = {"If x Then\r\n", "End If\r\n", "\r\n",  "   y = 1\r\n",
                                          "Next i\r\n",    "x",          "x\r\n", "' nota\n"};
    std::string texto;
    for (std::size_t i = 0; i < lineas; ++i) {
        texto += kLineas[azar() % std::size(kLineas)];
    }
    return texto;
}

TEST(DiferenciaUnificada, AppliesBackToTheExactBytesOfRandomTexts) {
    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 500; ++vuelta) {
        const std::string antes = TextoAlAzar(azar, azar() % 40);
        const std::string despues = TextoAlAzar(azar, azar() % 40);
        const std::string diferencia = DiferenciaUnificada(antes, despues, "a.bas");
        ASSERT_EQ(diferencia.empty(), antes == despues);
        ASSERT_EQ(prueba::AplicarDiferencia(antes, diferencia), despues) << "antes:\n"
                                                                         << antes << "\ndespues:\n"
                                                                         << despues << "\ndiff:\n"
                                                                         << diferencia;
    }
}

}  // namespace
}  // namespace sangrix::diferencias
