// The patterns of --exclude, matched against a path relative to the folder.
#include <gtest/gtest.h>

#include <ostream>

#include "cli/Patron.h"

namespace sangrix::cli {
namespace {

struct CasoPatron {
    const char* patron;
    const char* ruta;
    bool coincide;
    friend void PrintTo(const CasoPatron& caso, std::ostream* os) {
        *os << caso.patron << " on " << caso.ruta;
    }
};

class PatronTest : public testing::TestWithParam<CasoPatron> {};

TEST_P(PatronTest, MatchesTheWholeRelativePathAsTheShellWould) {
    const CasoPatron& caso = GetParam();
    EXPECT_EQ(Patron(QString::fromUtf8(caso.patron)).match(QString::fromUtf8(caso.ruta)).hasMatch(),
              caso.coincide);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PatronTest,
    testing::Values(CasoPatron{"*.frm", "sub/otro/a.frm", true},  // "*" crosses folders
                    CasoPatron{"*.frm", "a.frm.bak", false},      // the whole path
                    CasoPatron{"vendor", "vendor/e.bas", false}, CasoPatron{"?.bas", "a.bas", true},
                    CasoPatron{"?.bas", "ab.bas", false}, CasoPatron{"[ab].bas", "b.bas", true},
                    CasoPatron{"[ab].bas", "c.bas", false}, CasoPatron{"[!a].bas", "b.bas", true},
                    CasoPatron{"[!a].bas", "a.bas", false}, CasoPatron{"[!a].bas", "!.bas", true},
                    CasoPatron{"[a-c]x.bas", "bx.bas", true},
                    CasoPatron{"[]a].bas", "].bas", true},  // a "]" first is one of the set
                    CasoPatron{"[a.bas", "[a.bas", true},   // no "]": an ordinary "["
                    CasoPatron{"a.bas", "axbas", false},    // "." is no wildcard
                    CasoPatron{"(a)+.bas", "(a)+.bas", true}),
    [](const testing::TestParamInfo<CasoPatron>& info) {
        return "Caso" + std::to_string(info.index);
    });

}  // namespace
}  // namespace sangrix::cli
