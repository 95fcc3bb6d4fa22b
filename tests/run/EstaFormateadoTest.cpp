#include "run/EstaFormateado.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/FormatearTexto.h"
#include "run/EsCodigoVb.h"

namespace sangrix {
namespace {

// What the run writes back for `texto`: the engine's text, whole.
std::string Escribir(const std::string& texto, const ConfigIndentacion& config) {
    const TextoFormateado formateado = FormatearTexto(texto, config);
    EXPECT_TRUE(Escribible(formateado.veredicto));
    return formateado.texto;
}

bool Formateado(const std::string& texto, const ConfigIndentacion& config) {
    return EstaFormateado(texto, FormatearTexto(texto, config));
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

// A file written once is formatted: the next run and --check leave it alone.
TEST_P(EstaFormateadoTest, AWrittenFileIsFormattedForGood) {
    ConfigIndentacion config;
    config.LineaVacia = GetParam().lineaVacia;
    const std::string& original = GetParam().texto;
    const std::string una = Escribir(original, config);
    EXPECT_EQ(Escribir(una, config), una);
    EXPECT_FALSE(Formateado(original, config));
    EXPECT_TRUE(Formateado(una, config));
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
        Caso{"TwoEmptyLines", "Attribute VB_Name = \"m\"\r\nx = 1\r\n\r\n\r\ny = 2\r\n", true},
        Caso{"LfOnly", "Attribute VB_Name = \"m\"\nSub A()\nx = 1\nEnd Sub\n", true}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

TEST(EstaFormateado, AnyChangeOfBytesIsAChange) {
    const ConfigIndentacion config;
    const std::string una =
        Escribir("Attribute VB_Name = \"m\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n", config);
    std::string movida = una;
    movida.replace(movida.find("   x"), 4, "  x");
    EXPECT_FALSE(Formateado(movida, config));
    std::string otra = una;
    otra.insert(otra.find("   x"), "\r\n\r\n");
    EXPECT_FALSE(Formateado(otra, config));
    EXPECT_FALSE(Formateado(una + "\r\n", config));
    EXPECT_FALSE(Formateado(una.substr(0, una.size() - 2), config));
}

// The editor writes "Attribute VB_Name" in every module, class, form and
// control; without it a member-named file is another tool's.
TEST(EsCodigoVb, NeedsTheAttributeVbNameLine) {
    struct Caso {
        const char* texto;
        bool codigo;
    };
    const Caso casos[] = {
        {"Attribute VB_Name = \"Modulo1\"\r\nOption Explicit\r\n", true},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n", true},
        {"attribute   vb_name=\"m\"\n", true},
        {"  ATTRIBUTE\tVB_NAME\r\n", true},
        {"LOAD DATA\r\nINFILE 'datos.csv'\r\nINTO TABLE clientes\r\n", false},
        {"Attribute VB_Description = \"d\"\r\n", false},
        {"' Attribute VB_Name = \"m\"\r\n", false},
        {"Attribute VB_NameX = \"m\"\r\n", false},
        {"AttributeVB_Name = \"m\"\r\n", false},
        {"", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(EsCodigoVb(c.texto), c.codigo) << c.texto;
    }
}

}  // namespace
}  // namespace sangrix
