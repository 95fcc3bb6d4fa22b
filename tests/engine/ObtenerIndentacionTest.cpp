/*
 * Checks the signed width that ObtenerIndentacion gives for a word: positive for an opener,
 * negative for a closer and zero for other words. A table of words runs through one parameterised
 * test against the widths of AnchosDistintos, and two plain tests take closers at the edges: a
 * width of zero and one that has no negative counterpart.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

#include "engine/Detencion.h"
#include "engine/ObtenerIndentacion.h"

namespace sangrix {
namespace {

// Every width different, so that a result names the field it came from.
ConfigIndentacion AnchosDistintos() {
    ConfigIndentacion c;
    c.If = 1;
    c.With = 2;
    c.SubFunction = 3;
    c.For = 4;
    c.DoWhile = 5;
    c.TypeEnum = 6;
    c.Select = 7;
    c.Property = 8;
    return c;
}

struct CasoPalabra {
    const char* palabra;
    std::int32_t esperado;
};

class ObtenerIndentacionTest : public testing::TestWithParam<CasoPalabra> {};

TEST_P(ObtenerIndentacionTest, GivesTheSignedWidthOfTheWholeWord) {
    EXPECT_EQ(ObtenerIndentacion(GetParam().palabra, AnchosDistintos()), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ObtenerIndentacionTest,
    testing::Values(CasoPalabra{"if", 1}, CasoPalabra{"IF", 1}, CasoPalabra{"iF", 1},
                    CasoPalabra{"sub", 3}, CasoPalabra{"Function", 3}, CasoPalabra{"for", 4},
                    CasoPalabra{"NEXT", -4}, CasoPalabra{"do", 5}, CasoPalabra{"Loop", -5},
                    CasoPalabra{"type", 6}, CasoPalabra{"select", 7}, CasoPalabra{"While", 5},
                    CasoPalabra{"wend", -5}, CasoPalabra{"Enum", 6}, CasoPalabra{"with", 2},
                    CasoPalabra{"property", 8}, CasoPalabra{"end", 0}, CasoPalabra{"else", 0},
                    CasoPalabra{"elseif", 0}, CasoPalabra{"case", 0}, CasoPalabra{"#if", 0},
                    CasoPalabra{"", 0}, CasoPalabra{"sub:", 0}, CasoPalabra{"if(", 0},
                    CasoPalabra{"\tif", 0}, CasoPalabra{"subs", 0}, CasoPalabra{"\xC9nd", 0}),
    [](const auto& info) {
        std::string nombre;
        for (const char c : std::string(info.param.palabra)) {
            // gtest accepts letters, digits and underscores in these names, so other characters
            // become '_'. The cast keeps std::isalnum defined for bytes above 0x7F, such as 0xC9.
            nombre += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        // The index keeps the names unique: "#if" and "\tif" both turn into "_if", but come out as
        // 20__if and 24__if.
        return std::to_string(info.index) + "_" + nombre;
    });

TEST(ObtenerIndentacion, ZeroWidthMakesItsCloserZero) {
    ConfigIndentacion c;
    c.For = 0;
    EXPECT_EQ(ObtenerIndentacion("next", c), 0);
}

TEST(ObtenerIndentacion, CloserOfTheSmallestWidthOverflows) {
    ConfigIndentacion c;
    // The opener returns this width as it is, but its closer would be 2147483648, one more than a
    // 32-bit int holds.
    c.DoWhile = INT_MIN;
    EXPECT_EQ(ObtenerIndentacion("do", c), INT_MIN);
    try {
        ObtenerIndentacion("loop", c);
        FAIL() << "expected an overflow";
    } catch (const Detencion& detencion) {
        EXPECT_EQ(detencion.veredicto.motivo, Motivo::AnchoNoRestable);
        EXPECT_EQ(detencion.veredicto.palabra, "loop");
    }
}

}  // namespace
}  // namespace sangrix
