// The one check of what is text, for a member file and for standard input.
#include "run/EsTexto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "errors/Fallo.h"

namespace sangrix {
namespace {

struct Caso {
    const char* nombre;
    // Keeps its own length, so that a row can hold NUL bytes.
    std::string contenido;
    // The largest size accepted, in bytes. As it is a parameter, a row can pass the limit with
    // five bytes instead of two gigabytes.
    std::size_t limite;
    std::optional<std::string> descripcion;  // nothing: taken as text
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class EsTextoTest : public testing::TestWithParam<Caso> {};

TEST_P(EsTextoTest, RefusesBinaryDataAndTextPastTheLimitNamingIt) {
    const Caso& caso = GetParam();
    try {
        ComprobarTexto(caso.contenido, caso.limite, "m.bas");
        // Reached when nothing was thrown, which is right just for the rows without a description.
        EXPECT_FALSE(caso.descripcion) << "not refused";
    } catch (const Fallo& fallo) {
        // Stops before the next line reads a description that the row does not have, and shows the
        // unexpected message.
        ASSERT_TRUE(caso.descripcion) << fallo.Descripcion();
        EXPECT_EQ(fallo.Descripcion(), *caso.descripcion);
    }
}

const std::string kBinario =
    "No se pudo leer el archivo m.bas: no es un archivo de texto "
    "(contiene bytes nulos)";

INSTANTIATE_TEST_SUITE_P(
    Casos, EsTextoTest,
    testing::Values(Caso{"Empty", "", 0, std::nullopt},
                    Caso{"CodePageBytesAtTheLimit", "A\xF1o\x80", 4, std::nullopt},
                    Caso{"OneBytePastTheLimit", "Sub A", 4,
                         "No se pudo leer el archivo m.bas: el archivo es demasiado grande (más de "
                         "2.147.483.647 bytes)"},
                    Caso{"NulByteAtTheStart", std::string("\0x = 1", 6), 100, kBinario},
                    Caso{"NulByteAtTheEnd", std::string("x = 1\r\n\0", 8), 100, kBinario}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
