// The patterns of --exclude, matched against a path relative to the folder.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli/Patron.h"

namespace sangrix::cli {
namespace {

struct CasoPatron {
    const char* nombre;
    const char* patron;
    const char* ruta;
    bool coincide;
    friend void PrintTo(const CasoPatron& caso, std::ostream* os) { *os << caso.nombre; }
};

class PatronTest : public testing::TestWithParam<CasoPatron> {};

TEST_P(PatronTest, MatchesTheWholeRelativePathAsTheShellWould) {
    const CasoPatron& caso = GetParam();
    EXPECT_EQ(Patron(QString::fromUtf8(caso.patron)).match(QString::fromUtf8(caso.ruta)).hasMatch(),
              caso.coincide);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casos, PatronTest,
    testing::Values(
        CasoPatron{"StarCrossesFolders", "*.frm", "sub/otro/a.frm", true},
        CasoPatron{"WholePathMustMatch", "*.frm", "a.frm.bak", false},
        CasoPatron{"FolderNameAloneIsNotItsFiles", "vendor", "vendor/e.bas", false},
        CasoPatron{"QuestionMarkIsOneCharacter", "?.bas", "a.bas", true},
        CasoPatron{"QuestionMarkIsNoMore", "?.bas", "ab.bas", false},
        CasoPatron{"SetTakesItsMembers", "[ab].bas", "b.bas", true},
        CasoPatron{"SetTakesNothingElse", "[ab].bas", "c.bas", false},
        CasoPatron{"NegatedSetTakesTheOthers", "[!a].bas", "b.bas", true},
        CasoPatron{"NegatedSetLeavesItsMembers", "[!a].bas", "a.bas", false},
        CasoPatron{"NegationMarkIsNoMember", "[!a].bas", "!.bas", true},
        CasoPatron{"RangeInASet", "[a-c]x.bas", "bx.bas", true},
        CasoPatron{"BracketFirstInASetIsAMember", "[]a].bas", "].bas", true},
        CasoPatron{"BracketNeverClosedIsOrdinary", "[a.bas", "[a.bas", true},
        CasoPatron{"DotIsNoWildcard", "a.bas", "axbas", false},
        CasoPatron{"OtherSymbolsAreOrdinary", "(a)+.bas", "(a)+.bas", true}),
    [](const testing::TestParamInfo<CasoPatron>& info) { return std::string(info.param.nombre); });
// clang-format on

}  // namespace
}  // namespace sangrix::cli
