// What the program asks of the console it writes to, and what it leaves
// behind, through a console that tests stand in for: CI's output is a pipe.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "plataforma/Consola.h"

namespace sangrix::plataforma {
namespace {

// A console with a code page and modes, that may refuse a mode it does not
// know (as one older than virtual-terminal processing does).
class ConsolaSimulada : public LlamadasDeConsola {
  public:
    std::uint32_t pagina = 0;  // 0: no console
    std::optional<std::uint32_t> modo;
    bool aceptaEscapes = true;
    int cambios = 0;
    std::function<void()> alTerminar;

    bool LeerModo(std::uint32_t& leido) override {
        if (!modo) {
            return false;
        }
        leido = *modo;
        return true;
    }
    bool PonerModo(std::uint32_t nuevo) override {
        if (!modo || ((nuevo & ConsolaPreparada::kTerminalVirtual) != 0 && !aceptaEscapes)) {
            return false;
        }
        modo = nuevo;
        ++cambios;
        return true;
    }
    std::uint32_t LeerPagina() override { return pagina; }
    bool PonerPagina(std::uint32_t nueva) override {
        if (pagina == 0) {
            return false;
        }
        pagina = nueva;
        ++cambios;
        return true;
    }
    void AlTerminarDesdeLaConsola(std::function<void()> llamar) override {
        alTerminar = std::move(llamar);
    }
};

struct CasoConsola {
    const char* nombre;
    std::uint32_t pagina;
    std::optional<std::uint32_t> modo;
    bool aceptaEscapes;
    // While the program runs:
    std::uint32_t paginaDurante;
    std::optional<std::uint32_t> modoDurante;
    bool tomaEscapes;
};

void PrintTo(const CasoConsola& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ConsolaTest : public testing::TestWithParam<CasoConsola> {};

constexpr std::uint32_t kUtf8 = ConsolaPreparada::kUtf8;
constexpr std::uint32_t kEscapes = ConsolaPreparada::kTerminalVirtual;
constexpr std::uint32_t kModoComun = 0x0003;  // processed output, wrap at end of line

// The console shows UTF-8 and takes escape codes while the program runs,
// where it can; afterwards it is as it was, so the shell that started the
// program shows its own text in its own code page.
TEST_P(ConsolaTest, ProgramGetsUtf8AndEscapesWhereItCanAndTheConsoleIsLeftAsItWas) {
    const CasoConsola& caso = GetParam();
    ConsolaSimulada consola;
    consola.pagina = caso.pagina;
    consola.modo = caso.modo;
    consola.aceptaEscapes = caso.aceptaEscapes;
    {
        const ConsolaPreparada preparada(consola);
        EXPECT_EQ(consola.pagina, caso.paginaDurante);
        EXPECT_EQ(consola.modo, caso.modoDurante);
        EXPECT_EQ(preparada.TomaEscapes(), caso.tomaEscapes);
    }
    EXPECT_EQ(consola.pagina, caso.pagina);
    EXPECT_EQ(consola.modo, caso.modo);
    EXPECT_FALSE(consola.alTerminar);
}

INSTANTIATE_TEST_SUITE_P(
    Consolas, ConsolaTest,
    testing::Values(
        CasoConsola{"WesternConsole", 850, kModoComun, true, kUtf8, kModoComun | kEscapes, true},
        CasoConsola{"ConsoleWithoutVirtualTerminal", 437, kModoComun, false, kUtf8, kModoComun,
                    false},
        CasoConsola{"AlreadyUtf8WithEscapes", kUtf8, kModoComun | kEscapes, true, kUtf8,
                    kModoComun | kEscapes, true},
        // Standard error to a pipe or a file, standard output to the console.
        CasoConsola{"OnlyOutputOnTheConsole", 1252, std::nullopt, true, kUtf8, std::nullopt, true},
        // A pipe, as in CI, or another system's terminal: nothing to ask.
        CasoConsola{"NoConsole", 0, std::nullopt, true, 0, std::nullopt, true}),
    [](const testing::TestParamInfo<CasoConsola>& info) { return std::string(info.param.nombre); });

// Ctrl+C, Ctrl+Break or the console's window closed end the program without
// its end: the console is put back first, once.
TEST(ConsolaPreparadaTest, ConsoleThatEndsTheProgramGetsItsCodePageAndModeBackFirst) {
    ConsolaSimulada consola;
    consola.pagina = 850;
    consola.modo = kModoComun;
    const ConsolaPreparada preparada(consola);
    ASSERT_TRUE(consola.alTerminar);
    ASSERT_EQ(consola.pagina, kUtf8);

    consola.alTerminar();
    EXPECT_EQ(consola.pagina, 850u);
    EXPECT_EQ(consola.modo, kModoComun);
    const int cambios = consola.cambios;
    consola.alTerminar();
    EXPECT_EQ(consola.cambios, cambios);
}

}  // namespace
}  // namespace sangrix::plataforma
