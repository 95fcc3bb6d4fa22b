/*
 * Checks that BarraFinal returns the separator still to be added, not the finished path, and that
 * RutaLog uses the same rule when it names the log file. Both tests work on path text alone and
 * need no folder on disk.
 */
#include <gtest/gtest.h>

#include "errors/BarraFinal.h"
#include "errors/EscribirLog.h"

namespace sangrix {
namespace {

struct CasoBarra {
    const char* nombre;
    const char* ruta;
    const char* barra;
    friend void PrintTo(const CasoBarra& caso, std::ostream* os) { *os << caso.nombre; }
};

class BarraFinalTest : public testing::TestWithParam<CasoBarra> {};

TEST_P(BarraFinalTest, AddsASlashOnlyWhenThePathDoesNotEndInOne) {
    const CasoBarra& caso = GetParam();
    EXPECT_EQ(BarraFinal(QString::fromUtf8(caso.ruta)).toStdString(), caso.barra);
}

// An empty path gets a slash, while "/" gets an empty string because it already ends in one. A
// trailing backslash counts as an ordinary character, so "/a\" still needs "/".
INSTANTIATE_TEST_SUITE_P(Rutas, BarraFinalTest,
                         testing::Values(CasoBarra{"Vacia", "", "/"}, CasoBarra{"Raiz", "/", ""},
                                         CasoBarra{"CarpetaSinBarra", "/a", "/"},
                                         CasoBarra{"CarpetaConBarra", "/a/", ""},
                                         CasoBarra{"BarraInvertidaNoCuenta", "/a\\", "/"}),
                         [](const testing::TestParamInfo<CasoBarra>& info) {
                             return std::string(info.param.nombre);
                         });

TEST(RutaLog, RootDirectoryGetsNoSecondSlash) {
    EXPECT_EQ(RutaLog(QStringLiteral("/")).toStdString(), "/Errores.log");
    EXPECT_EQ(RutaLog(QStringLiteral("/opt/sangrix")).toStdString(), "/opt/sangrix/Errores.log");
}

}  // namespace
}  // namespace sangrix
