/*
 * Checks that LectorLineas cuts a file into lines at CR LF, LF or CR and gives them in UTF-8,
 * whether the file is UTF-8 or UTF-16. A single parametrized test writes the bytes of each case to
 * a temporary file, calls Siguiente until it returns false and compares the lines collected.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "project/LectorLineas.h"

namespace sangrix {
namespace {

struct CasoLineas {
    const char* nombre;
    std::string contenido;
    std::vector<std::string> lineas;
};

void PrintTo(const CasoLineas& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LectorLineasTest : public testing::TestWithParam<CasoLineas> {};

TEST_P(LectorLineasTest, SplitsAtEveryKindOfBreakInTheTextsEncoding) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath("p.vbp");
    // The stream is gone at the end of this statement, so the bytes are on file before the reader
    // opens it.
    std::ofstream(ruta.toStdString(), std::ios::binary) << GetParam().contenido;

    LectorLineas lector(ruta);
    std::vector<std::string> lineas;
    std::string linea;
    while (lector.Siguiente(linea)) {
        lineas.push_back(linea);
    }
    EXPECT_EQ(lineas, GetParam().lineas);
}

// `texto` (UTF-8, with its byte-order mark) in UTF-16.
std::string Utf16(const std::string& texto, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // A character beyond U+FFFF comes as two units: U+1F600 gives D83D and DE00.
    for (const char16_t unidad : QString::fromStdString(texto).toStdU16String()) {
        const char alto = static_cast<char>(unidad >> 8);
        const char bajo = static_cast<char>(unidad & 0xFF);
        // The unit 00C1 is written as 00 C1 in big-endian order and as C1 00 in little-endian.
        bytes += bigEndian ? std::string{alto, bajo} : std::string{bajo, alto};
    }
    return bytes;
}

// So many units that the pair after them straddles the reader's first two
// blocks (the mark takes one unit).
const std::string kAntesDelPar(32 * 1024 - 2, 'u');

// Longer than the reader's block, so that a line or its CR LF straddles two.
const std::string kLarga(200000, 'a');
// 65535 letters leave one byte in the first 64 KiB block: the CR ends it and the LF starts the
// next, yet the two count as one break.
const std::string kHastaElBloque(64 * 1024 - 1, 'b');

// A break at the end adds no empty line after it. For the split pair, the mark and 32766 letters
// fill 32767 units, so the first half of the pair is the last unit of a 64 KiB block.
INSTANTIATE_TEST_SUITE_P(
    Casos, LectorLineasTest,
    testing::Values(
        CasoLineas{"Empty", "", {}}, CasoLineas{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        CasoLineas{"LfAlone", "a\nb\n", {"a", "b"}},
        CasoLineas{"MixedBreaks", "a\r\nb\nc", {"a", "b", "c"}},
        CasoLineas{"LastLineWithoutBreak", "a\r\nb", {"a", "b"}},
        CasoLineas{"EmptyLinesAreLines", "\r\n\n\r\nx", {"", "", "", "x"}},
        CasoLineas{"CrAloneEndsALine", "a\rb\r\nc\r", {"a", "b", "c"}},
        CasoLineas{"CrOnlyBreaks", "Type=Exe\rModule=M; M.bas\r", {"Type=Exe", "Module=M; M.bas"}},
        CasoLineas{"CrThenEmptyLines", "a\r\rb", {"a", "", "b"}},
        CasoLineas{"Utf8ByteOrderMarkIsDropped",
                   "\xEF\xBB\xBF"
                   "Form=a.frm\r\n",
                   {"Form=a.frm"}},
        CasoLineas{"Utf16LittleEndian",
                   Utf16("Form=a.frm\r\nModule=M; \u00C1.bas\r\n", false),
                   {"Form=a.frm", "Module=M; \xC3\x81.bas"}},
        CasoLineas{
            "Utf16BigEndian", Utf16("Type=Exe\rForm=a.frm", true), {"Type=Exe", "Form=a.frm"}},
        CasoLineas{"Utf16PairAcrossTwoBlocks",
                   Utf16(kAntesDelPar + "\U0001F600\r\nz", false),
                   {kAntesDelPar + "\xF0\x9F\x98\x80", "z"}},
        CasoLineas{"Utf16ByteOrderMarkAlone", "\xFF\xFE", {}},
        CasoLineas{"NulIsACharacter", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        CasoLineas{"LineLongerThanABlock", kLarga + "\r\nz", {kLarga, "z"}},
        CasoLineas{"CrLfAcrossTwoBlocks", kHastaElBloque + "\r\nz", {kHastaElBloque, "z"}}),
    [](const testing::TestParamInfo<CasoLineas>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
