// The progress line on standard error: redrawn in place, and cleared before
// anything else is written there, with escape codes where the terminal takes
// them and with spaces where it does not (a console that cannot be asked for
// them would show each code as text).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/Progreso.h"

namespace sangrix::cli {
namespace {

struct CasoProgreso {
    const char* nombre;
    Terminal terminal;
    std::string escrito;
};

void PrintTo(const CasoProgreso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ProgresoTest : public testing::TestWithParam<CasoProgreso> {};

TEST_P(ProgresoTest, LineIsRedrawnInPlaceAndClearedAsTheTerminalAllows) {
    std::ostringstream salida;
    Progreso progreso(salida, GetParam().terminal, true, "Comprobando", 12);
    progreso.Mostrar(0);
    progreso.Mostrar(12);  // the last count is always shown
    progreso.Borrar();
    progreso.Borrar();  // nothing left to clear
    EXPECT_EQ(salida.str(), GetParam().escrito);
}

INSTANTIATE_TEST_SUITE_P(Terminales, ProgresoTest,
                         testing::Values(CasoProgreso{"WithEscapes", Terminal::ConEscapes,
                                                      "\rComprobando: 0 de 12 archivos\x1b[K"
                                                      "\rComprobando: 12 de 12 archivos\x1b[K"
                                                      "\r\x1b[K"},
                                         CasoProgreso{"ConsoleWithoutEscapes", Terminal::SinEscapes,
                                                      "\rComprobando: 0 de 12 archivos"
                                                      "\rComprobando: 12 de 12 archivos"
                                                      "\r" +
                                                          std::string(30, ' ') + "\r"},
                                         CasoProgreso{"NoTerminal", Terminal::Ninguna, ""}),
                         [](const testing::TestParamInfo<CasoProgreso>& info) {
                             return std::string(info.param.nombre);
                         });

}  // namespace
}  // namespace sangrix::cli
