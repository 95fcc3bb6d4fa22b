#include "diferencias/CompararLineas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace sangrix::diferencias {
namespace {

using Lineas = std::vector<std::string_view>;

// The length of a longest common subsequence, by the table of every prefix.
std::size_t LongitudComun(const Lineas& a, const Lineas& b) {
    std::vector<std::vector<std::size_t>> t(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            t[i][j] =
                a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
        }
    }
    return t[a.size()][b.size()];
}

// The lines left unmarked must be the same lines, in the same order, on both
// sides; gives how many there are.
std::size_t ComprobarComunes(const Lineas& a, const Lineas& b, const LineasCambiadas& cambios) {
    EXPECT_EQ(cambios.quitadas.size(), a.size());
    EXPECT_EQ(cambios.puestas.size(), b.size());
    Lineas quedanA;
    Lineas quedanB;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!cambios.quitadas[i]) {
            quedanA.push_back(a[i]);
        }
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (!cambios.puestas[j]) {
            quedanB.push_back(b[j]);
        }
    }
    EXPECT_EQ(quedanA, quedanB);
    return quedanA.size();
}

// The lines as numbers: each of these one-letter lines, its letter.
std::vector<std::uint32_t> Numeros(const Lineas& lineas) {
    std::vector<std::uint32_t> numeros;
    for (const std::string_view linea : lineas) {
        numeros.push_back(static_cast<std::uint32_t>(std::stoul(std::string(linea), nullptr, 36)));
    }
    return numeros;
}

Lineas AlAzar(std::mt19937& azar, std::size_t cuantas, std::size_t distintas) {
    static const char* const kLineas[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    Lineas lineas;
    for (std::size_t i = 0; i < cuantas; ++i) {
        lineas.push_back(kLineas[azar() % distintas]);
    }
    return lineas;
}

TEST(CompararLineas, FindsALongestCommonSubsequence) {
    std::mt19937 azar(3);
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        const Lineas a = AlAzar(azar, azar() % 30, 1 + azar() % 6);
        const Lineas b = AlAzar(azar, azar() % 30, 1 + azar() % 6);
        const LineasCambiadas cambios = CompararLineas(Numeros(a), Numeros(b));
        ASSERT_EQ(ComprobarComunes(a, b, cambios), LongitudComun(a, b));
    }
}

// Far more changes than the search follows to the end: the result must still
// be a common subsequence, and come in reasonable time.
TEST(CompararLineas, VeryDifferentLongTextsStillGiveACommonSubsequence) {
    std::mt19937 azar(5);
    std::vector<std::string> textos;
    for (int i = 0; i < 40000; ++i) {
        textos.push_back(std::to_string(azar() % 5000));
    }
    const Lineas a(textos.begin(), textos.begin() + 20000);
    const Lineas b(textos.begin() + 20000, textos.end());
    const LineasCambiadas cambios = CompararLineas(Numeros(a), Numeros(b));
    const std::size_t comunes = ComprobarComunes(a, b, cambios);
    EXPECT_GT(comunes, 0u);
}

}  // namespace
}  // namespace sangrix::diferencias
