#include "diferencias/CompararTextos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

namespace sangrix::diferencias {
namespace {

// Compared by their text alone, the lines between the runs of changes pair
// up with lines of the same text, whatever spaces and breaks they have; the
// runs are in order and cover every other line of both texts.
TEST(CompararTextos, WithoutTheEdgesPairsLinesOfTheSameTextInOrder) {
    const char* textos[] = {"If a Then", "End If", "x = 1", "", "Sub Unica()"};
    std::mt19937 azar(11);
    const auto texto = [&] {
        std::string t;
        for (std::size_t n = azar() % 25; n > 0; --n) {
            t += std::string(azar() % 4, ' ') + textos[azar() % std::size(textos)] +
                 std::string(azar() % 2, ' ') + (azar() % 2 == 0 ? "\r\n" : "\n");
        }
        return t;
    };
    const auto sinBordes = [](std::string_view linea) {
        const std::size_t inicio = std::min(linea.find_first_not_of(' '), linea.size());
        const std::size_t fin = linea.find_last_not_of(" \r\n");
        return fin == std::string_view::npos || fin < inicio
                   ? std::string_view()
                   : linea.substr(inicio, fin + 1 - inicio);
    };
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        const std::string a = texto();
        const std::string b = texto();
        const LineasDeTexto antes(a);
        const LineasDeTexto despues(b);
        std::size_t i = 0;
        std::size_t j = 0;
        const auto parejas = [&](std::size_t hastaA, std::size_t hastaB) {
            ASSERT_EQ(hastaA - i, hastaB - j);
            for (; i < hastaA; ++i, ++j) {
                ASSERT_EQ(sinBordes(antes[i]), sinBordes(despues[j])) << a << "---\n" << b;
            }
        };
        for (const BloqueCambiado& bloque :
             CompararTextos(antes, despues, Comparacion::SinBordes)) {
            ASSERT_TRUE(bloque.antes >= i && bloque.despues >= j);
            ASSERT_TRUE(bloque.finAntes > bloque.antes || bloque.finDespues > bloque.despues);
            parejas(bloque.antes, bloque.despues);
            i = bloque.finAntes;
            j = bloque.finDespues;
        }
        parejas(antes.size(), despues.size());
    }
}

}  // namespace
}  // namespace sangrix::diferencias
