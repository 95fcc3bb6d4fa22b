#include "lsp/CambiosMinimos.h"

#include <gtest/gtest.h>

#include <random>

namespace sangrix::lsp {
namespace {

std::string Aplicar(const std::string& texto, const std::vector<Cambio>& cambios) {
    std::string resultado;
    std::size_t hecho = 0;
    for (const Cambio& c : cambios) {
        EXPECT_GE(c.inicio, hecho) << "changes out of order or overlapping";
        EXPECT_LE(c.inicio, c.fin);
        resultado += texto.substr(hecho, c.inicio - hecho) + c.nuevo;
        hecho = c.fin;
    }
    return resultado + texto.substr(hecho);
}

bool PartenUnSalto(const std::string& texto, std::size_t lugar) {
    return lugar > 0 && lugar < texto.size() && texto[lugar - 1] == '\r' && texto[lugar] == '\n';
}

// Texts of a few lines, the lines of a few shapes: whatever two of them
// are, the changes turn one into the other, and none splits a CR LF.
TEST(CambiosMinimos, TurnAnyTextIntoAnyOtherWithoutSplittingABreak) {
    const char* lineas[] = {"x = 1", "   x = 1", "If a Then", "", "  ", "End If", "x = 1\r"};
    std::mt19937 azar(7);
    const auto texto = [&] {
        std::string t;
        for (std::size_t n = azar() % 8; n > 0; --n) {
            t += lineas[azar() % std::size(lineas)];
            t += azar() % 3 == 0 ? "\n" : "\r\n";
        }
        return azar() % 2 == 0 ? t : t + lineas[azar() % std::size(lineas)];
    };
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        const std::string antes = texto();
        const std::string despues = texto();
        const std::vector<Cambio> cambios = CambiosMinimos(antes, despues);
        ASSERT_EQ(Aplicar(antes, cambios), despues) << antes << "\n---\n" << despues;
        for (const Cambio& c : cambios) {
            EXPECT_FALSE(PartenUnSalto(antes, c.inicio) || PartenUnSalto(antes, c.fin));
        }
    }
}

TEST(CambiosMinimos, KeepWhatALineOrARunOfLinesBeginsAndEndsWith) {
    struct Caso {
        const char* antes;
        const char* despues;
        std::vector<Cambio> cambios;
    };
    const Caso casos[] = {
        {"a\r\n      x = 1\r\nb\r\n", "a\r\n   x = 1\r\nb\r\n", {{6, 9, ""}}},
        {"a\r\nx = 1\r\n", "a\r\n   x = 1\r\n", {{3, 3, "   "}}},
        // Two lines for two: a change each.
        {"If a\r\nx\r\ny\r\n", "If a\r\n   x\r\n   y\r\n", {{6, 6, "   "}, {9, 9, "   "}}},
        // Empty lines taken away: one change, of the breaks alone.
        {"a\r\n\r\n\r\nb", "a\r\n\r\nb", {{5, 7, ""}}},
        {"a\r\nb", "a\r\nb\r\n", {{4, 4, "\r\n"}}},
        {"same\n", "same\n", {}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(CambiosMinimos(caso.antes, caso.despues), caso.cambios) << caso.antes;
    }
}

}  // namespace
}  // namespace sangrix::lsp
