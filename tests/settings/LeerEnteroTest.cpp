/*
 * Checks LeerEntero against a table of texts, each with the kind of result expected and, for an
 * integer, its value. One parameterised test runs every row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "settings/LeerEntero.h"

namespace sangrix {
namespace {

struct CasoEntero {
    const char* nombre;
    const char* texto;  // UTF-8
    Lectura lectura;
    std::int32_t valor;
};

// Rows are shown by their name.
void PrintTo(const CasoEntero& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class LeerEnteroTest : public testing::TestWithParam<CasoEntero> {};

TEST_P(LeerEnteroTest, ReadsOnlySignAndDigitsBetweenSpaces) {
    const EnteroLeido leido = LeerEntero(GetParam().texto);
    EXPECT_EQ(leido.lectura, GetParam().lectura);
    // The value counts only for an integer; the 0 in the other rows is a filler and is not
    // compared.
    if (GetParam().lectura == Lectura::Entero) {
        EXPECT_EQ(leido.valor, GetParam().valor);
    }
}

// Short names that keep the table's rows narrow.
constexpr Lectura E = Lectura::Entero;
constexpr Lectura N = Lectura::NoEsEntero;
constexpr Lectura R = Lectura::FueraDeRango;

// Both ends of the 32-bit range are read, and one step past either is out of range, as is a number
// of twenty digits. Text that does not have the form of an integer gives NoEsEntero instead. Only
// ordinary spaces may surround the number: a tab, a no-break space (C2 A0) and a full-width digit
// three (EF BC 93) are refused, and so is a space after the sign.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LeerEnteroTest,
    testing::Values(
        CasoEntero{"Cero", "0", E, 0}, CasoEntero{"Digito", "3", E, 3},
        CasoEntero{"DosCifras", "12", E, 12}, CasoEntero{"NegativoEntreEspacios", " -4 ", E, -4},
        CasoEntero{"MasDelante", "+7", E, 7}, CasoEntero{"CerosDelante", "007", E, 7},
        CasoEntero{"MenosCero", "-0", E, 0}, CasoEntero{"MuchosEspacios", "     9     ", E, 9},
        CasoEntero{"Maximo", "2147483647", E, INT_MAX},
        CasoEntero{"Minimo", "-2147483648", E, INT_MIN},
        CasoEntero{"MaximoMasUno", "2147483648", R, 0},
        CasoEntero{"MinimoMenosUno", "-2147483649", R, 0},
        CasoEntero{"Enorme", "99999999999999999999", R, 0}, CasoEntero{"Vacio", "", N, 0},
        CasoEntero{"SoloEspacios", "   ", N, 0}, CasoEntero{"Fraccion", "1.5", N, 0},
        CasoEntero{"Coma", "1,5", N, 0}, CasoEntero{"Letras", "abc", N, 0},
        CasoEntero{"CifraYLetra", "3a", N, 0}, CasoEntero{"EspacioTrasSigno", "- 3", N, 0},
        CasoEntero{"DosSignos", "+-3", N, 0}, CasoEntero{"SoloSigno", "-", N, 0},
        CasoEntero{"SoloMas", "+", N, 0}, CasoEntero{"EspacioEnMedio", "3 4", N, 0},
        CasoEntero{"Tabulador", "\t3", N, 0}, CasoEntero{"EspacioDuro", "3\xC2\xA0", N, 0},
        CasoEntero{"CifraAncha", "\xEF\xBC\x93", N, 0}, CasoEntero{"Hexadecimal", "0x10", N, 0},
        CasoEntero{"Exponente", "1e3", N, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
