#include "run/EstaFormateado.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/FormatearTexto.h"
#include "engine/Lineas.h"

namespace sangrix {
namespace {

// What the run writes back for `texto`: the engine's text and one break.
std::string Escribir(const std::string& texto, const ConfigIndentacion& config) {
    const TextoFormateado formateado = FormatearTexto(texto, config);
    EXPECT_TRUE(Escribible(formateado.veredicto));
    return formateado.texto + std::string(TextoSalto(formateado.salto));
}

bool Formateado(const std::string& texto, const ConfigIndentacion& config) {
    return EstaFormateado(texto, FormatearTexto(texto, config), config);
}

struct Caso {
    const char* nombre;
    std::string texto;
    bool lineaVacia;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class EstaFormateadoTest : public testing::TestWithParam<Caso> {};

// Every write-back changes the file again, so without this a freshly
// formatted project would never pass --check and would be rewritten on
// every run.
TEST_P(EstaFormateadoTest, BothFormsOfAWrittenFileAreFormatted) {
    ConfigIndentacion config;
    config.LineaVacia = GetParam().lineaVacia;
    const std::string& original = GetParam().texto;
    const std::string una = Escribir(original, config);
    const std::string dos = Escribir(una, config);
    ASSERT_NE(una, dos) << "the write-back became a fixed point; this test no longer shows much";
    EXPECT_FALSE(Formateado(original, config));
    EXPECT_TRUE(Formateado(una, config));
    EXPECT_TRUE(Formateado(dos, config));
}

INSTANTIATE_TEST_SUITE_P(
    Textos, EstaFormateadoTest,
    testing::Values(
        Caso{"RoutinesWithBlankLine",
             "Attribute VB_Name = \"m\"\r\nOption Explicit\r\n\r\nSub A()\r\nx = 1\r\nEnd "
             "Sub\r\nSub B()\r\nEnd Sub\r\n",
             true},
        Caso{"RoutinesWithoutBlankLine",
             "Attribute VB_Name = \"m\"\r\nSub A()\r\nIf x Then\r\ny = 1\r\nEnd If\r\nEnd Sub\r\n",
             false},
        Caso{"NoFinalBreak", "Attribute VB_Name = \"m\"\r\nSub A()\r\nx = 1\r\nEnd Sub", true},
        Caso{"LfOnly", "Attribute VB_Name = \"m\"\nSub A()\nx = 1\nEnd Sub\n", true}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

TEST(EstaFormateado, AWrongIndentIsNotHiddenByBlankLines) {
    const ConfigIndentacion config;
    const std::string una =
        Escribir("Attribute VB_Name = \"m\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n", config);
    std::string movida = una;
    movida.replace(movida.find("   x"), 4, "  x");
    EXPECT_FALSE(Formateado(movida, config));
    // Blank lines other than the ones the write-back changes are a change too.
    std::string otra = una;
    otra.insert(otra.find("   x"), "\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(Formateado(otra, config));
}

}  // namespace
}  // namespace sangrix
