#include "engine/SangriaDeLineas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ComprobarFormato.h"
#include "engine/Lineas.h"
#include "engine/Texto.h"

namespace sangrix {
namespace {

using prueba::Anchos;
using prueba::Crlf;
using prueba::LeerDatos;

std::vector<std::string_view> Partir(std::string_view texto) {
    std::vector<std::string_view> lineas;
    ParaCadaLinea(texto, TextoSalto(DetectarSalto(texto)),
                  [&](std::string_view linea) { lineas.push_back(linea); });
    return lineas;
}

std::int32_t Delante(std::string_view linea) {
    return static_cast<std::int32_t>(linea.find_first_not_of(' ') == std::string_view::npos
                                         ? linea.size()
                                         : linea.find_first_not_of(' '));
}

// The project's own styles a formatted file may be written in.
std::vector<std::pair<const char*, ConfigIndentacion>> Estilos() {
    std::vector<std::pair<const char*, ConfigIndentacion>> estilos;
    for (const std::int32_t ancho : {2, 3, 4}) {
        estilos.emplace_back("widths", Anchos(ancho, false));
    }
    ConfigIndentacion propio = Anchos(4, false);
    propio.MantenerCabecera = true;
    propio.AtributosAlMargen = true;
    propio.EtiquetasAlMargen = true;
    propio.UnirLineas = false;
    propio.DirectivasAlMargen = true;
    propio.DirectivaIf = 2;
    estilos.emplace_back("own style", propio);
    return estilos;
}

// A formatted file, its lines pushed to the left or the right at random, gets
// back line by line the indentation it had: what formatting the whole file
// gives each line. The lines of a continued statement, the empty ones and
// those formatting keeps as they are, are left alone, since their
// indentation follows from others or is their own.
class SangriaDeFixture : public testing::TestWithParam<const char*> {};

TEST_P(SangriaDeFixture, GivesEachLineWhatFormattingTheWholeFileGivesIt) {
    unsigned semilla = 0;
    for (const auto& [estilo, config] : Estilos()) {
        SCOPED_TRACE(std::string(estilo) + " " + std::to_string(config.If));
        const TextoFormateado formateado = FormatearTexto(LeerDatos(GetParam()), config);
        ASSERT_TRUE(Escribible(formateado.veredicto));
        const std::string salto(TextoSalto(formateado.salto));
        const std::vector<std::string_view> lineas = Partir(formateado.texto);
        const SangriasDelTexto propias = SangriaDeLineas(formateado.texto, config);
        ASSERT_EQ(propias.lineas.size(), lineas.size());

        std::mt19937 azar(++semilla);
        std::string revuelto;
        bool continua = false;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const std::string_view linea = lineas[i];
            const bool abre = linea.ends_with(" _");
            const std::string_view texto = texto::Recortar(linea);
            revuelto += i > 0 ? salto : "";
            revuelto += continua || abre || texto.empty() || propias.lineas[i].conservada
                            ? std::string(linea)
                            : std::string(azar() % 9, ' ') + std::string(texto);
            continua = abre;
        }

        const SangriasDelTexto sangrias = SangriaDeLineas(revuelto, config);
        EXPECT_TRUE(Escribible(sangrias.veredicto));
        ASSERT_EQ(sangrias.lineas.size(), lineas.size());
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            EXPECT_EQ(sangrias.lineas[i].conservada, propias.lineas[i].conservada) << i + 1;
            if (!sangrias.lineas[i].conservada) {
                EXPECT_EQ(sangrias.lineas[i].espacios, Delante(lineas[i]))
                    << "line " << i + 1 << ": " << lineas[i];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SangriaDeFixture,
                         testing::Values("ejemplo.bas", "clsCuenta.cls", "clsVentana.cls",
                                         "frmPrincipal.frm"));

// Each line as a word: its spaces, "k" for a line kept as it is, a "+" in
// front for one that continues the statement above.
std::string Describir(const SangriasDelTexto& sangrias) {
    std::string s;
    for (const SangriaDeLinea& linea : sangrias.lineas) {
        s += s.empty() ? "" : " ";
        s += linea.continuacion ? "+" : "";
        s += linea.conservada ? "k" : std::to_string(linea.espacios);
    }
    return s;
}

struct Caso {
    const char* nombre;
    const char* entrada;
    const char* sangrias;
    Motivo motivo = Motivo::Ninguno;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class SangriaDeCaso : public testing::TestWithParam<Caso> {};

TEST_P(SangriaDeCaso, GivesTheLevelOfTheBlocksOpenAtEachLine) {
    const Caso& c = GetParam();
    for (const bool crlf : {false, true}) {
        const std::string entrada = crlf ? Crlf(c.entrada) : std::string(c.entrada);
        const SangriasDelTexto sangrias = SangriaDeLineas(entrada, Anchos(3, false));
        EXPECT_EQ(Describir(sangrias), c.sangrias);
        EXPECT_EQ(sangrias.veredicto.motivo, c.motivo);
        EXPECT_EQ(sangrias.veredicto, FormatearTexto(entrada, Anchos(3, false)).veredicto);
    }
}

#define A "Attribute VB_Name = \"m\"\n"

// clang-format off
const Caso kCasos[] = {
    {"EmptyLinesStandWhereAStatementWouldAndTheLastOneCounts",
     A "Sub A()\n\n\n   \nIf x Then\n\nEnd If\nEnd Sub\n",
     "0 0 3 3 3 3 6 3 0 0"},
    {"AContinuedStatementMovesAsItsFirstLine",
     A "Sub A()\nx = f(1, _\n        2, _\n  3)\nEnd Sub",
     "0 0 3 +11 +5 0"},
    {"LinesBetweenTheMarksAreKeptAndStillCount",
     A "Sub A()\n' sangrix: off\nIf x Then\n      y\n' sangrix: on\nEnd If\nEnd Sub",
     "0 0 3 k k 6 3 0"},
    {"AnIfLeftOpenIndentsWhatFollows",
     A "Sub A()\nIf x Then\ny = 1\n",
     "0 0 3 6 6", Motivo::Desbalanceado},
    {"ACloserWithNothingOpenStaysAtTheMargin",
     A "End If\nx = 1\n",
     "0 0 0 0", Motivo::BajoCero},
    {"PublicAloneIsRefusedAndTheLevelsGoOn",
     A "Sub A()\nPublic\nIf x Then\ny\nEnd If\nEnd Sub",
     "0 0 3 3 6 3 0", Motivo::SinPalabraDetras},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, SangriaDeCaso, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nombre);
                         });

TEST(SangriaDeLineas, ALevelBeyond32BitsKeepsEveryLineAfterIt) {
    ConfigIndentacion config = Anchos(3, false);
    config.If = 0x40000000;
    const SangriasDelTexto sangrias =
        SangriaDeLineas(A "If a Then\nIf b Then\nx\nEnd If\nEnd If", config);
    EXPECT_EQ(Describir(sangrias), "0 0 k k k k");
    EXPECT_EQ(sangrias.veredicto.motivo, Motivo::Desbordamiento);
}

}  // namespace
}  // namespace sangrix
