#include "cli/ProcesarEnOrden.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <random>
#include <stdexcept>
#include <vector>

namespace sangrix::cli {
namespace {

// Items that take very different times, so that later ones often finish first.
std::chrono::microseconds Demora(std::size_t i) {
    return std::chrono::microseconds((i * 7919) % 13 * 200);
}

TEST(ProcesarEnOrden, HandsResultsOverInOrderAndKeepsAtMostTheWindowWaiting) {
    constexpr std::size_t kItems = 300;
    constexpr std::size_t kVentana = 5;
    std::atomic<std::size_t> empezados{0};
    std::atomic<std::size_t> entregadosHastaAhora{0};
    std::atomic<std::size_t> maximoAdelantado{0};
    std::vector<std::size_t> entregados;
    ProcesarEnOrden<std::size_t>(
        kItems, 4, kVentana,
        [&](std::size_t i) {
            const std::size_t adelantados = ++empezados - entregadosHastaAhora.load();
            std::size_t maximo = maximoAdelantado.load();
            while (adelantados > maximo &&
                   !maximoAdelantado.compare_exchange_weak(maximo, adelantados)) {
            }
            std::this_thread::sleep_for(Demora(i));
            return i * 2;
        },
        [&](std::size_t i, std::size_t&& resultado) {
            EXPECT_EQ(resultado, i * 2);
            entregados.push_back(i);
            ++entregadosHastaAhora;
        });
    ASSERT_EQ(entregados.size(), kItems);
    for (std::size_t i = 0; i < kItems; ++i) {
        ASSERT_EQ(entregados[i], i);
    }
    EXPECT_LE(maximoAdelantado.load(), kVentana + 1);
}

TEST(ProcesarEnOrden, AFailureIsThrownInItsTurnAfterTheEarlierResults) {
    std::vector<std::size_t> entregados;
    EXPECT_THROW(ProcesarEnOrden<std::size_t>(
                     100, 4, 8,
                     [](std::size_t i) -> std::size_t {
                         if (i == 40) {
                             throw std::runtime_error("falla");
                         }
                         return i;
                     },
                     [&](std::size_t i, std::size_t&&) { entregados.push_back(i); }),
                 std::runtime_error);
    ASSERT_EQ(entregados.size(), 40u);
    EXPECT_EQ(entregados.back(), 39u);
}

// Memory that ran out beside other items is tried for once more in the
// item's turn: the work goes on when it is there, and stops when it is not.
TEST(ProcesarEnOrden, AnItemThatRanOutOfMemoryIsWorkedOnOnceMoreInItsTurn) {
    for (const bool vuelveAFaltar : {false, true}) {
        SCOPED_TRACE(vuelveAFaltar ? "memory still short" : "memory there again");
        std::atomic<int> intentos{0};
        std::vector<std::size_t> entregados;
        const auto procesar = [&] {
            ProcesarEnOrden<std::size_t>(
                100, 4, 8,
                [&](std::size_t i) -> std::size_t {
                    if (i == 40 && (intentos++ == 0 || vuelveAFaltar)) {
                        throw std::bad_alloc();
                    }
                    return i;
                },
                [&](std::size_t i, std::size_t&&) { entregados.push_back(i); });
        };
        if (vuelveAFaltar) {
            EXPECT_THROW(procesar(), std::bad_alloc);
            EXPECT_EQ(entregados.size(), 40u);
        } else {
            procesar();
            EXPECT_EQ(entregados.size(), 100u);
        }
        EXPECT_EQ(intentos.load(), 2);
    }
}

}  // namespace
}  // namespace sangrix::cli
