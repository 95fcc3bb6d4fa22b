#include "cli/ProcesarAlListar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sangrix::cli {
namespace {

using namespace std::chrono_literals;

struct Espacio {
    int usos = 0;  // items this thread worked on
};

using Procesar = ProcesarAlListar<std::size_t, std::size_t, Espacio>;

// Items that take very different times, so that later ones often finish first.
std::chrono::microseconds Demora(std::size_t i) {
    return std::chrono::microseconds((i * 7919) % 13 * 200);
}

// Every third item left out, the rest in reverse, as a listing's sort may
// give them.
std::vector<std::size_t> OrdenDe(std::size_t items) {
    std::vector<std::size_t> orden;
    for (std::size_t i = items; i-- > 0;) {
        if (i % 3 != 1) {
            orden.push_back(i);
        }
    }
    return orden;
}

// The most items taken and not yet handed over, seen at any moment.
class Adelanto {
  public:
    void Tomado() {
        const std::size_t ahora = ++tomados_ - entregados_.load();
        std::size_t maximo = maximo_.load();
        while (ahora > maximo && !maximo_.compare_exchange_weak(maximo, ahora)) {
        }
    }
    void Entregado() { ++entregados_; }
    void Soltado() { ++entregados_; }
    std::size_t Maximo() const { return maximo_.load(); }

  private:
    std::atomic<std::size_t> tomados_{0};
    std::atomic<std::size_t> entregados_{0};
    std::atomic<std::size_t> maximo_{0};
};

class ProcesarAlListarHilos : public testing::TestWithParam<unsigned> {};

TEST_P(ProcesarAlListarHilos, HandsOverTheResultsInTheOrderGivenAndDropsTheOthers) {
    constexpr std::size_t kItems = 300;
    constexpr std::size_t kVentana = 8;
    const std::vector<std::size_t> orden = OrdenDe(kItems);
    std::vector<bool> enElOrden(kItems, false);
    for (const std::size_t i : orden) {
        enElOrden[i] = true;
    }
    Adelanto adelanto;
    std::atomic<int> usos{0};
    std::atomic<int> masUsado{0};  // the most items one thread's space served
    std::vector<std::size_t> entregados;
    {
        Procesar procesar(GetParam(), kVentana,
                          [&](const std::size_t& i, Espacio& espacio, const auto& confirmar) {
                              adelanto.Tomado();
                              ++espacio.usos;
                              ++usos;
                              int maximo = masUsado.load();
                              while (espacio.usos > maximo &&
                                     !masUsado.compare_exchange_weak(maximo, espacio.usos)) {
                              }
                              std::this_thread::sleep_for(Demora(i));
                              // Known once the order is, and only for the items in it.
                              EXPECT_EQ(confirmar(), enElOrden[i]) << i;
                              if (!enElOrden[i]) {
                                  adelanto.Soltado();
                              }
                              return i * 2;
                          });
        for (std::size_t i = 0; i < kItems; ++i) {
            procesar.Anadir(i);
        }
        procesar.Entregar(orden, [&](std::size_t i, std::size_t&& resultado) {
            EXPECT_EQ(resultado, i * 2);
            entregados.push_back(i);
            adelanto.Entregado();
        });
    }
    EXPECT_EQ(entregados, orden);
    // Nothing is worked on twice; left-out items may or may not have been.
    EXPECT_LE(usos.load(), static_cast<int>(kItems));
    EXPECT_GE(usos.load(), static_cast<int>(orden.size()));
    // Each thread keeps its space from one item to the next.
    EXPECT_GT(masUsado.load(), 1);
    // A result being handed over is out of the window but still counted here.
    EXPECT_LE(adelanto.Maximo(), 2 * kVentana + GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(Hilos, ProcesarAlListarHilos, testing::Values(1u, 4u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return std::to_string(info.param) + "Hilos";
                         });

// The point of the class: the threads need not wait for the listing to end.
TEST(ProcesarAlListar, WorkBeginsWhileTheItemsAreStillComing) {
    std::mutex cerrojo;
    std::condition_variable cambio;
    std::size_t empezados = 0;
    Procesar procesar(4, 1000, [&](const std::size_t& i, Espacio&, const auto&) {
        {
            const std::lock_guard lock(cerrojo);
            ++empezados;
        }
        cambio.notify_all();
        return i;
    });
    // Items reach the threads a few at a time: most of them, not all.
    for (std::size_t i = 0; i < 400; ++i) {
        procesar.Anadir(i);
    }
    std::unique_lock lock(cerrojo);
    EXPECT_TRUE(cambio.wait_for(lock, 20s, [&] { return empezados >= 200; })) << empezados;
}

// A file formatted while the listing lasts must not be written if the run
// stops before the order is known (a setting found bad at its end).
TEST(ProcesarAlListar, ConfirmationIsRefusedWhenTheWorkStopsBeforeTheOrderIsKnown) {
    std::atomic<int> esperando{0};
    std::atomic<int> confirmados{0};
    std::atomic<int> negados{0};
    {
        Procesar procesar(3, 16, [&](const std::size_t& i, Espacio&, const auto& confirmar) {
            ++esperando;
            (confirmar() ? confirmados : negados)++;
            return i;
        });
        for (std::size_t i = 0; i < 3; ++i) {
            procesar.Anadir(i);
        }
        for (int vueltas = 0; esperando.load() == 0 && vueltas < 20000; ++vueltas) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GT(esperando.load(), 0);
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(confirmados.load() + negados.load(), 0) << "confirmar must wait for the order";
    }
    EXPECT_EQ(confirmados.load(), 0);
    EXPECT_EQ(negados.load(), esperando.load());
}

TEST(ProcesarAlListar, AFailureIsThrownInItsTurnAndOnlyForAnItemInTheOrder) {
    for (const unsigned hilos : {1u, 4u}) {
        std::vector<std::size_t> entregados;
        std::vector<std::size_t> orden;
        for (std::size_t i = 0; i < 100; ++i) {
            if (i != 20) {
                orden.push_back(i);
            }
        }
        Procesar procesar(hilos, 8, [](const std::size_t& i, Espacio&, const auto&) {
            if (i == 20 || i == 40) {
                throw std::runtime_error("falla");
            }
            return i;
        });
        for (std::size_t i = 0; i < 100; ++i) {
            procesar.Anadir(i);
        }
        EXPECT_THROW(procesar.Entregar(
                         orden, [&](std::size_t i, std::size_t&&) { entregados.push_back(i); }),
                     std::runtime_error)
            << hilos;
        ASSERT_EQ(entregados.size(), 39u) << hilos;
        EXPECT_EQ(entregados.back(), 39u) << hilos;
    }
}

// Memory that ran out beside other items is tried for once more in the
// item's turn: the work goes on when it is there, and stops when it is not.
TEST(ProcesarAlListar, AnItemThatRanOutOfMemoryIsWorkedOnOnceMoreInItsTurn) {
    for (const bool vuelveAFaltar : {false, true}) {
        SCOPED_TRACE(vuelveAFaltar ? "memory still short" : "memory there again");
        std::atomic<int> intentos{0};
        std::vector<std::size_t> entregados;
        std::vector<std::size_t> orden;
        Procesar procesar(4, 8, [&](const std::size_t& i, Espacio&, const auto&) {
            if (i == 40 && (intentos++ == 0 || vuelveAFaltar)) {
                throw std::bad_alloc();
            }
            return i;
        });
        for (std::size_t i = 0; i < 100; ++i) {
            procesar.Anadir(i);
            orden.push_back(i);
        }
        const auto entregar = [&] {
            procesar.Entregar(orden,
                              [&](std::size_t i, std::size_t&&) { entregados.push_back(i); });
        };
        if (vuelveAFaltar) {
            EXPECT_THROW(entregar(), std::bad_alloc);
            EXPECT_EQ(entregados.size(), 40u);
        } else {
            entregar();
            EXPECT_EQ(entregados.size(), 100u);
        }
        EXPECT_EQ(intentos.load(), 2);
    }
}

}  // namespace
}  // namespace sangrix::cli
