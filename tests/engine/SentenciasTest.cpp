/*
 * Pins down how one line of Basic source is cut into statements, and where the keyword Then is
 * found in an If line. Each row of kCasos goes through the Sentencias helper, which gathers the
 * pieces ParaCadaSentencia hands to its callback, and the whole list is compared, so a lost, extra
 * or misplaced piece fails. The BuscarThen checks stand apart and compare offsets counted from
 * zero.
 */
#include "engine/Sentencias.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sangrix {
namespace {

std::vector<std::string> Sentencias(std::string_view linea) {
    std::vector<std::string> sentencias;
    // Each view is copied into an owned string, so the list doesn't depend on how long the view
    // handed to the callback stays valid.
    ParaCadaSentencia(linea, [&](std::string_view s) { sentencias.emplace_back(s); });
    return sentencias;
}

using Lista = std::vector<std::string>;

struct Caso {
    const char* nombre;
    const char* linea;
    Lista sentencias;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in a failure instead
// of the bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class SentenciasTest : public testing::TestWithParam<Caso> {};

TEST_P(SentenciasTest, SplitsWhereTheCompilerDoes) {
    EXPECT_EQ(Sentencias(GetParam().linea), GetParam().sentencias);
}

// clang-format off
const Caso kCasos[] = {
    {"ColonsSeparate", "For i = 1 To 3: a(i) = 0:Next", {"For i = 1 To 3", "a(i) = 0", "Next"}},
    {"EmptyStatementsAreDropped", "x = 1:: :", {"x = 1"}},
    {"NamedArgumentIsNoSeparator", "MsgBox s, Title:=\"t\": y", {"MsgBox s, Title:=\"t\"", "y"}},
    {"ColonInAStringIsText", "s = \"a: b\"\"c: d\": y", {"s = \"a: b\"\"c: d\"", "y"}},
    {"ColonInADateIsText", "d = #12:30:00 PM#: y", {"d = #12:30:00 PM#", "y"}},
    {"FileNumberIsNoDate", "Print #1, x: Close #1", {"Print #1, x", "Close #1"}},
    {"TypeSuffixIsNoDate", "d# = 1: e# = 2", {"d# = 1", "e# = 2"}},
    {"CommentKeepsItsColons", "x = 1 ' a: b", {"x = 1 ' a: b"}},
    {"RemKeepsItsColons", "x = 1: Rem a: b", {"x = 1", "Rem a: b"}},
    {"SingleLineIfOwnsTheRest", "If a Then b: c Else d: e", {"If a Then b: c Else d: e"}},
    {"IfAfterAStatementOwnsTheRest", "x = 1: If a Then b: c", {"x = 1", "If a Then b: c"}},
    {"LabelIsSkipped", "Fin: End Sub", {"End Sub"}},
    {"LabelAloneHoldsNothing", "Fin:", {}},
    {"KeywordBeforeAColonIsNoLabel", "Else: x = 1", {"Else", "x = 1"}},
    {"LineNumberIsSkipped", "132     If x Then", {"If x Then"}},
    {"NumberedLabelIsSkipped", "10: x = 1", {"x = 1"}},
    {"DigitsWithoutASpaceAreNoLineNumber", "1x", {"1x"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, SentenciasTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(BuscarThen, FindsTheKeywordNotTheLettersInANameStringOrComment) {
    // The Then inside bThen begins at 4 and is passed over, since a letter stands before it; the
    // keyword begins at 9.
    EXPECT_EQ(BuscarThen("If bThen Then"), 9u);
    EXPECT_EQ(BuscarThen("If sAuthentication Then"), 19u);
    EXPECT_EQ(BuscarThen("If s = \"then\" Then"), 14u);
    // A closing parenthesis ends the word before it, so no space is needed, and upper case matches
    // too.
    EXPECT_EQ(BuscarThen("If (x)THEN y"), 6u);
    EXPECT_EQ(BuscarThen("If x ' then"), std::string_view::npos);
    EXPECT_EQ(BuscarThen("If Thenx"), std::string_view::npos);
}

}  // namespace
}  // namespace sangrix
