// Reading a whole file within a limit: on the limit it is read, one byte past
// it refused, whether the file had that size when it was opened or grew to it
// since; into a string that held other bytes before, which are not kept.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "apoyo/Archivos.h"
#include "apoyo/CarpetaTemporal.h"
#include "plataforma/Leer.h"

namespace sangrix::plataforma {
namespace {

struct CasoLeer {
    const char* nombre;
    std::size_t bytes;   // what the file holds
    std::size_t tamano;  // its size when it was opened
    std::size_t limite;
    bool leido;             // false: refused as too large
    std::size_t antes = 0;  // what the string held before, whose room is reused
    friend void PrintTo(const CasoLeer& caso, std::ostream* os) { *os << caso.nombre; }
};

class LeerTodoTest : public testing::TestWithParam<CasoLeer> {};

TEST_P(LeerTodoTest, ReadsUpToTheLimitAndRefusesOneBytePastIt) {
    const CasoLeer& caso = GetParam();
    const prueba::CarpetaTemporal carpeta;
    const std::string ruta = (carpeta / "m.bas").string();
    std::string bytes;
    for (std::size_t i = 0; i < caso.bytes; ++i) {
        bytes += static_cast<char>('a' + i % 26);
    }
    prueba::Escribir(ruta, bytes);
    Descriptor archivo;
    EstadoArchivo estado;
    ASSERT_FALSE(AbrirArchivoRegular(ruta, archivo, estado));

    std::string contenido(caso.antes, 'x');
    const std::error_code error = LeerTodo(archivo, caso.tamano, caso.limite, contenido);

    if (caso.leido) {
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(contenido, bytes);
    } else {
        EXPECT_EQ(error, make_error_code(ErrorDeArchivo::DemasiadoGrande));
        EXPECT_LE(contenido.size(), caso.limite + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerTodoTest,
    testing::Values(CasoLeer{"OfTheLimit", 10, 10, 10, true},
                    CasoLeer{"OneBytePastTheLimit", 11, 11, 10, false},
                    CasoLeer{"GrownToTheLimit", 10, 9, 10, true},
                    CasoLeer{"GrownOneBytePastTheLimit", 11, 10, 10, false},
                    CasoLeer{"GrownByMoreThanOneBlock", 200000, 0, 1 << 20, true},
                    CasoLeer{"GrownPastTheLimitByMoreThanOneBlock", 200000, 0, 100000, false},
                    CasoLeer{"ShrunkSinceItWasOpened", 5, 10, 10, true},
                    CasoLeer{"Empty", 0, 0, 0, true},
                    CasoLeer{"IntoAStringThatHeldMore", 10, 10, 1 << 20, true, 300000},
                    CasoLeer{"IntoAStringThatHeldLess", 200000, 200000, 1 << 20, true, 100},
                    CasoLeer{"GrownIntoAStringThatHeldMore", 70000, 10, 1 << 20, true, 300000}),
    [](const testing::TestParamInfo<CasoLeer>& info) { return std::string(info.param.nombre); });

// Reading text stops at the first block that holds a NUL byte: a sparse
// file of a hundred megabytes of them is refused after its first megabyte,
// not read whole first (nor its memory taken).
TEST(LeerTodo, TextStopsAtTheFirstBlockHoldingANulByte) {
    const prueba::CarpetaTemporal carpeta;
    struct Caso {
        const char* nombre;
        std::uintmax_t tamano;  // of zeros, sparse; 0 for `bytes`
        std::string bytes;
    };
    const Caso casos[] = {
        {"CienMegabytesDeNulos", std::uintmax_t{100} << 20, ""},
        {"TextoConUnNulo", 0, std::string("Sub A()\r\nx = 1\0\r\nEnd Sub\r\n", 24)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string ruta = (carpeta / caso.nombre).string();
        prueba::Escribir(ruta, caso.bytes);
        if (caso.tamano > 0) {
            std::filesystem::resize_file(ruta, caso.tamano);
        }
        Descriptor archivo;
        EstadoArchivo estado;
        ASSERT_FALSE(AbrirArchivoRegular(ruta, archivo, estado));
        std::string contenido;
        EXPECT_EQ(LeerTodo(archivo, static_cast<std::size_t>(estado.identidad.tamano),
                           std::size_t{0x7FFFFFFF}, contenido, true),
                  make_error_code(ErrorDeArchivo::Binario));
        EXPECT_LE(contenido.size(), std::size_t{1} << 20);
    }
}

}  // namespace
}  // namespace sangrix::plataforma
