/*
 * Checks the stopwatch and the text it gives for an elapsed time. The text is tested from a table
 * of seconds, and the stopwatch with a clock that hands out times queued by the test, so no test
 * waits. A call with true starts the count and returns an empty text; a call with false returns
 * the time since the last start.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <deque>
#include <ostream>

#include "apoyo/ImprimirQString.h"
#include "run/Cronometro.h"

namespace sangrix {
namespace {

struct CasoTiempo {
    const char* nombre;
    // Signed, because a clock set back during the count gives a negative time.
    std::int32_t segundos;
    const char* texto;
};

void PrintTo(const CasoTiempo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class TextoTranscurridoTest : public testing::TestWithParam<CasoTiempo> {};

TEST_P(TextoTranscurridoTest, GivesHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
    EXPECT_EQ(TextoTranscurrido(GetParam().segundos), GetParam().texto);
}

// Hours go past 24 and may take three digits. A negative time is not split into minutes: -61 stays
// whole in the seconds, as "00:00:-61".
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoTranscurridoTest,
    testing::Values(CasoTiempo{"Cero", 0, "00:00:00"},
                    CasoTiempo{"CincuentaYNueve", 59, "00:00:59"},
                    CasoTiempo{"SesentaYUno", 61, "00:01:01"},
                    CasoTiempo{"UnaHora", 3600, "01:00:00"},
                    CasoTiempo{"VeinticincoHorasSinDarLaVuelta", 25 * 3600, "25:00:00"},
                    CasoTiempo{"CienHoras", 100 * 3600, "100:00:00"},
                    CasoTiempo{"RelojAtrasado", -5, "00:00:-05"},
                    CasoTiempo{"RelojAtrasadoMasDeUnMinuto", -61, "00:00:-61"}),
    [](const testing::TestParamInfo<CasoTiempo>& info) { return info.param.nombre; });

class CronometroTest : public testing::Test {
  protected:
    // The base is two seconds before midnight, so A(3, 999) falls on the next day and a count that
    // looked at the time of day alone would go wrong.
    static QDateTime A(int segundos, int milisegundos = 0) {
        return QDateTime(QDate(2024, 3, 5), QTime(23, 59, 58))
            .addMSecs(segundos * 1000 + milisegundos);
    }
    // Each reading takes one time off the queue, so a test must queue one for every call it makes.
    // The queue is declared later, which does no harm as the clock is first read in the test's
    // body.
    Cronometro cronometro_{[this] {
        const QDateTime t = horas_.front();
        horas_.pop_front();
        return t;
    }};
    std::deque<QDateTime> horas_;
};

TEST_F(CronometroTest, CountsWholeSecondsFromTheLastStart) {
    // Fractions are dropped from each reading before subtracting: the first pair is 0.2 s apart
    // yet counts as 1, and the second, 3.999 s apart, counts as 3.
    horas_ = {A(0, 900), A(1, 100), A(0), A(3, 999)};
    EXPECT_EQ(cronometro_(true), "");
    EXPECT_EQ(cronometro_(false), "00:00:01");  // 58.9 s to 59.1 s: one whole second
    EXPECT_EQ(cronometro_(true), "");
    EXPECT_EQ(cronometro_(false), "00:00:03");
}

TEST_F(CronometroTest, ClockSetBackGivesNegativeSeconds) {
    horas_ = {A(5), A(0)};
    cronometro_(true);
    EXPECT_EQ(cronometro_(false), "00:00:-05");
}

}  // namespace
}  // namespace sangrix
