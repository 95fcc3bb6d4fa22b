/*
 * Checks how a file is cut into lines by writing exact bytes to a temporary file, reading it to
 * the end and comparing the collected lines. Each row of the table gives one content and the lines
 * expected from it, among them lines too long for one read.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "project/LectorLineas.h"

namespace sangrix {
namespace {

struct CasoLineas {
    const char* nombre;
    // A std::string with its own length, so that a row can hold a NUL byte.
    std::string contenido;
    std::vector<std::string> lineas;
};

void PrintTo(const CasoLineas& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LectorLineasTest : public testing::TestWithParam<CasoLineas> {};

TEST_P(LectorLineasTest, SplitsAtLineFeedDroppingTheCrBeforeIt) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath("p.vbp");
    // Binary mode keeps the row's breaks as they are, and the unnamed stream closes at the end of
    // the statement, so the bytes are on disk before the reader opens the file.
    std::ofstream(ruta.toStdString(), std::ios::binary) << GetParam().contenido;

    LectorLineas lector(ruta);
    std::vector<std::string> lineas;
    std::string linea;
    while (lector.Siguiente(linea)) {
        lineas.push_back(linea);
    }
    EXPECT_EQ(lineas, GetParam().lineas);
}

// Longer than the reader's block, so that a line or its CR LF straddles two.
const std::string kLarga(200000, 'a');
// With a block of 64 KiB, 65,535 letters put the CR in the last byte of the first block and its LF
// in the first byte of the next.
const std::string kHastaElBloque(64 * 1024 - 1, 'b');

// A CR is dropped just when an LF follows it: "a\rb\r\nc\r" gives "a\rb" and "c\r". A break at the
// very end opens no further empty line, so "a\nb\n" is two lines, not three.
INSTANTIATE_TEST_SUITE_P(
    Casos, LectorLineasTest,
    testing::Values(
        CasoLineas{"Empty", "", {}}, CasoLineas{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        CasoLineas{"LfAlone", "a\nb\n", {"a", "b"}},
        CasoLineas{"MixedBreaks", "a\r\nb\nc", {"a", "b", "c"}},
        CasoLineas{"LastLineWithoutBreak", "a\r\nb", {"a", "b"}},
        CasoLineas{"EmptyLinesAreLines", "\r\n\n\r\nx", {"", "", "", "x"}},
        CasoLineas{"CrAloneIsACharacter", "a\rb\r\nc\r", {"a\rb", "c\r"}},
        CasoLineas{"NulIsACharacter", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        CasoLineas{"LineLongerThanABlock", kLarga + "\r\nz", {kLarga, "z"}},
        CasoLineas{"CrLfAcrossTwoBlocks", kHastaElBloque + "\r\nz", {kHastaElBloque, "z"}}),
    [](const testing::TestParamInfo<CasoLineas>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
