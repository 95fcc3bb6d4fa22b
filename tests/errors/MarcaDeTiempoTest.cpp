/*
 * Checks the text form of a log entry's time: year/month/day, then hour:minute:second, on a
 * 24-hour clock.
 */
#include <gtest/gtest.h>

#include "errors/EntradaLog.h"

namespace sangrix {
namespace {

struct CasoMarca {
    const char* nombre;
    QDateTime momento;
    const char* texto;
    friend void PrintTo(const CasoMarca& caso, std::ostream* os) { *os << caso.nombre; }
};

class MarcaDeTiempoTest : public testing::TestWithParam<CasoMarca> {};

TEST_P(MarcaDeTiempoTest, WritesEveryNumberWithoutLeadingZeros) {
    EXPECT_EQ(MarcaDeTiempo(GetParam().momento).toStdString(), GetParam().texto);
}

// The rows cover one-digit and two-digit fields and both ends of the day. Midnight must give
// "0:0:0", where a zero is still written as one digit, and 13:10:00 must give "13:10:0", not an
// hour of 1.
INSTANTIATE_TEST_SUITE_P(
    Momentos, MarcaDeTiempoTest,
    testing::Values(
        CasoMarca{"UnaCifra", QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), "2024/3/5 - 9:7:3"},
        CasoMarca{"DosCifras", QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)),
                  "2023/12/31 - 23:59:59"},
        CasoMarca{"Medianoche", QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)), "2024/1/1 - 0:0:0"},
        CasoMarca{"MediodiaEn24Horas", QDateTime(QDate(2024, 10, 10), QTime(13, 10, 0)),
                  "2024/10/10 - 13:10:0"}),
    [](const testing::TestParamInfo<CasoMarca>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix
