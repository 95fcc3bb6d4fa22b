// The one pass that splits a text into lines, trims them and finds their
// first words, against the plain split and trim it stands for; and the line
// break found as the text is read, against the break of the whole text.
#include "engine/LineasDelTexto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Propiedades.h"
#include "engine/FormatearTexto.h"
#include "engine/Indentar.h"
#include "engine/Lineas.h"
#include "engine/Normalizar.h"
#include "engine/Texto.h"

namespace sangrix {
namespace {

struct Leida {
    std::string linea, recortada;
    std::size_t palabra;  // of the trimmed line
    bool dosPuntos;
    friend bool operator==(const Leida&, const Leida&) = default;
    friend void PrintTo(const Leida& l, std::ostream* os) {
        *os << prueba::Escapar(l.linea) << " -> " << prueba::Escapar(l.recortada) << " palabra "
            << l.palabra << (l.dosPuntos ? " con :" : "");
    }
};

// What the split, the trim and a search give, line by line.
std::vector<Leida> Esperadas(std::string_view texto, std::string_view salto) {
    std::vector<Leida> lineas;
    ParaCadaLinea(texto, salto, [&](std::string_view linea) {
        const std::string_view recortada = texto::RecortarLinea(linea, salto.size() == 1);
        lineas.push_back({std::string(linea), std::string(recortada),
                          std::min(recortada.find(' '), recortada.size()),
                          recortada.find(':') != std::string_view::npos});
    });
    return lineas;
}

std::vector<Leida> Leidas(std::string_view texto, bool soloLf, bool& conCrLf) {
    std::vector<Leida> lineas;
    LineasDelTexto lector(texto, soloLf);
    LineaLeida l;
    while (lector.Siguiente(l)) {
        lineas.push_back(
            {std::string(l.linea), std::string(l.Recortada()), l.palabra - l.inicio, l.dosPuntos});
    }
    conCrLf = lector.ConCrLf();
    return lineas;
}

// Lines of every length around the 64 and 128 bytes looked at at once, with
// spaces, colons and CRs where the trimming and the first word must see them.
std::string Lineas(std::string_view salto) {
    std::string texto;
    for (const std::size_t largo :
         {0, 1, 2, 15, 16, 17, 62, 63, 64, 65, 66, 126, 127, 128, 129, 130, 191, 192, 193, 300}) {
        for (const char* forma : {"pal", "  pal", "pal  ", "   ", "a:b", " x y ", "\r", "x\r  "}) {
            std::string linea(forma);
            while (linea.size() < largo) {
                linea.insert(linea.size() / 2, largo % 3 == 0 ? " " : "b");
            }
            linea.resize(largo);
            // A CR right before a LF alone would make a CR LF of it.
            if (salto == "\n" && !linea.empty() && linea.back() == '\r') {
                linea += ' ';
            }
            texto += linea + std::string(salto);
        }
    }
    return texto;
}

struct CasoLineas {
    const char* nombre;
    std::string texto;
    SaltoLinea salto;
    friend void PrintTo(const CasoLineas& caso, std::ostream* os) { *os << caso.nombre; }
};

class LineasDelTextoTest : public testing::TestWithParam<CasoLineas> {};

TEST_P(LineasDelTextoTest, GivesTheLinesOfTheSplitAndTheTrim) {
    const std::string& texto = GetParam().texto;
    const SaltoLinea salto = DetectarSalto(texto);
    ASSERT_EQ(salto, GetParam().salto) << "the case itself";
    bool conCrLf = false;
    EXPECT_EQ(Leidas(texto, salto == SaltoLinea::Lf, conCrLf), Esperadas(texto, TextoSalto(salto)));
    EXPECT_FALSE(conCrLf);
    // Read as LF alone, a text with a CR LF stops at it, after the lines
    // that LF alone ended.
    if (salto == SaltoLinea::CrLf && texto.find("\r\n") != std::string::npos) {
        const std::string hasta = texto.substr(0, texto.find("\r\n"));
        std::vector<Leida> antes = Esperadas(hasta, "\n");
        antes.pop_back();  // the line the CR LF ends
        EXPECT_EQ(Leidas(texto, true, conCrLf), antes);
        EXPECT_TRUE(conCrLf);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textos, LineasDelTextoTest,
    testing::Values(
        CasoLineas{"EveryLengthWithLf", Lineas("\n"), SaltoLinea::Lf},
        CasoLineas{"EveryLengthWithCrLf", Lineas("\r\n"), SaltoLinea::CrLf},
        CasoLineas{"EveryLengthWithoutTheFinalBreak", Lineas("\n") + "  fin  ", SaltoLinea::Lf},
        CasoLineas{"LfAloneInsideCrLfLines",
                   "a\nb\r\n  c\n\nd  \r\n\n\r\n" + Lineas("\r\n") + "x\ny", SaltoLinea::CrLf},
        CasoLineas{"OnlySpaces", std::string(300, ' '), SaltoLinea::CrLf},
        CasoLineas{"EndsInCr", Lineas("\n") + "final\r", SaltoLinea::Lf},
        CasoLineas{"Empty", "", SaltoLinea::CrLf}),
    [](const testing::TestParamInfo<CasoLineas>& info) { return std::string(info.param.nombre); });

// The break each text is formatted with, and its result, as when the break
// of the whole text is known before the first line is read.
struct CasoSalto {
    const char* nombre;
    std::string texto;
    SaltoLinea salto;
    friend void PrintTo(const CasoSalto& caso, std::ostream* os) { *os << caso.nombre; }
};

TextoFormateado ConSaltoConocido(std::string_view texto, const ConfigIndentacion& config) {
    TextoFormateado r;
    r.salto = DetectarSalto(texto);
    Indentador indentador(TextoSalto(r.salto), config);
    indentador.Fuente(texto);
    Normalizar(texto, TextoSalto(r.salto), indentador);
    TextoIndentado indentado = std::move(indentador).Resultado();
    r.texto = std::move(indentado.texto);
    r.veredicto = std::move(indentado.veredicto);
    return r;
}

std::string MuchasLineasLf() {
    std::string texto = "Attribute VB_Name = \"m\"\n";
    for (int i = 0; i < 500; ++i) {
        texto += "Sub S" + std::to_string(i) + "()\n  x = 1\n    End Sub\n";
    }
    return texto;
}

class SaltoTest : public testing::TestWithParam<CasoSalto> {};

TEST_P(SaltoTest, IsTheBreakOfTheWholeTextFoundAsItIsRead) {
    const CasoSalto& caso = GetParam();
    ASSERT_EQ(DetectarSalto(caso.texto), caso.salto) << "the case itself";
    const TextoFormateado r = FormatearTexto(caso.texto, {});
    const TextoFormateado esperado = ConSaltoConocido(caso.texto, {});
    EXPECT_EQ(r.salto, caso.salto);
    EXPECT_EQ(r.texto, esperado.texto);
    EXPECT_EQ(r.veredicto.motivo, esperado.veredicto.motivo);
    EXPECT_EQ(r.veredicto.linea, esperado.veredicto.linea);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, SaltoTest,
    testing::Values(
        CasoSalto{"LfOnly", MuchasLineasLf(), SaltoLinea::Lf},
        CasoSalto{"CrLfOnLineOne", "Attribute VB_Name = \"m\"\r\nSub S()\nx\r\nEnd Sub\n",
                  SaltoLinea::CrLf},
        CasoSalto{"FirstCrLfAfterManyLfLines", MuchasLineasLf() + "Sub T()\r\nEnd Sub\n",
                  SaltoLinea::CrLf},
        // Read with LF alone, "Public" would be a line without the word it
        // needs, and the formatting would stop before the CR LF is reached.
        CasoSalto{"LfLinesThatWouldStopTheFormattingBeforeTheCrLf",
                  "Attribute VB_Name = \"m\"\nPublic\nx = 1\r\n", SaltoLinea::CrLf},
        CasoSalto{"LoneCr", "Attribute VB_Name = \"m\"\rSub S()\r  x\rEnd Sub", SaltoLinea::CrLf},
        CasoSalto{"LoneCrAmongLfLines", "Attribute VB_Name = \"m\"\nSub S()\r x\nEnd Sub\n",
                  SaltoLinea::Lf},
        CasoSalto{"CrAsTheLastByte", MuchasLineasLf() + "' fin\r", SaltoLinea::Lf},
        CasoSalto{"CrLfAsTheLastBytes", MuchasLineasLf() + "\r\n", SaltoLinea::CrLf},
        CasoSalto{"Empty", "", SaltoLinea::CrLf}),
    [](const testing::TestParamInfo<CasoSalto>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
