#include <gtest/gtest.h>

#include "errors/Cp1252.h"

namespace sangrix {
namespace {

TEST(Cp1252, SpanishTextRoundTrips) {
    const std::string utf8 = "Descripción: año, señal, ¿Desea continuar? € “citas”";
    const std::string bytes = cp1252::DesdeUtf8(utf8);
    // The literal is split where a hex digit follows an escape, as in "\xF1" "al"; otherwise the
    // escape would swallow the letter.
    EXPECT_EQ(bytes,
              "Descripci\xF3n: a\xF1o, se\xF1"
              "al, \xBF"
              "Desea continuar? \x80 \x93"
              "citas\x94");
    EXPECT_EQ(cp1252::HaciaUtf8(bytes), utf8);
}

// The bytes on each side of the range 80 to 9F, where the code page leaves
// Latin-1, and those the code page leaves undefined, which stand for
// themselves.
TEST(Cp1252, BytesAtTheEdgesOfTheHighRangeRoundTrip) {
    struct Caso {
        const char* byte;
        const char* utf8;
    };
    for (const Caso& caso :
         {Caso{"\x7F", "\x7F"}, Caso{"\x80", "€"}, Caso{"\x81", "\u0081"}, Caso{"\x9E", "ž"},
          Caso{"\x9F", "Ÿ"}, Caso{"\xA0", "\u00A0"}, Caso{"\xFF", "ÿ"}}) {
        SCOPED_TRACE(caso.utf8);
        EXPECT_EQ(cp1252::HaciaUtf8(caso.byte), caso.utf8);
        EXPECT_EQ(cp1252::DesdeUtf8(caso.utf8), caso.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(cp1252::DesdeUtf8("日本 Ω x"), "?? ? x");
    // A stray byte and a sequence cut short at the end each give one question mark.
    EXPECT_EQ(cp1252::DesdeUtf8("a\xFF"
                                "b\xC3"),
              "a?b?");
}

TEST(Cp1252, TellsUtf8FromWindows1252) {
    EXPECT_TRUE(cp1252::EsUtf8Valido("plain ascii"));
    EXPECT_TRUE(cp1252::EsUtf8Valido("Módulo"));
    EXPECT_FALSE(
        cp1252::EsUtf8Valido("M\xF3"
                             "dulo"));
    // An overlong encoding of NUL, which UTF-8 forbids.
    EXPECT_FALSE(cp1252::EsUtf8Valido("\xC0\x80"));
}

}  // namespace
}  // namespace sangrix
