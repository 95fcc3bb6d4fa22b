#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace sangrix::cli {

inline bool FaltoMemoria(const std::exception_ptr& fallo) {
    try {
        std::rethrow_exception(fallo);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Runs trabajo(i) for every i from 0 to n - 1 on `hilos` threads and hands
// each result to entregar(i, result) on the calling thread, in the order of
// i, as soon as it and every one before it are done; so what entregar prints
// is the same with one thread or many. At most `ventana` results wait to be
// handed over at once, which keeps memory bounded however many items there
// are. A failure thrown by trabajo stops the work and is thrown again here
// when its turn comes; but memory that ran out while other items were worked
// on beside it may be there once they are handed over, so such an item is
// worked on once more on the calling thread first.
template <typename R>
void ProcesarEnOrden(std::size_t n, unsigned hilos, std::size_t ventana,
                     const std::function<R(std::size_t)>& trabajo,
                     const std::function<void(std::size_t, R&&)>& entregar) {
    const auto enEsteHilo = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            entregar(i, trabajo(i));
        }
    };
    if (hilos <= 1 || n <= 1) {
        enEsteHilo();
        return;
    }
    ventana = std::max<std::size_t>(ventana, hilos);

    struct Ranura {
        std::optional<R> valor;
        std::exception_ptr fallo;
    };
    std::mutex cerrojo;
    std::condition_variable cambio;
    std::vector<Ranura> ranuras(ventana);
    std::size_t siguiente = 0;   // next item to take
    std::size_t entregados = 0;  // items handed over
    bool parar = false;

    const auto trabajar = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(cerrojo);
                cambio.wait(lock, [&] {
                    return parar || siguiente >= n || siguiente < entregados + ventana;
                });
                if (parar || siguiente >= n) {
                    return;
                }
                i = siguiente++;
            }
            Ranura ranura;
            try {
                ranura.valor.emplace(trabajo(i));
            } catch (...) {
                ranura.fallo = std::current_exception();
            }
            {
                const std::lock_guard lock(cerrojo);
                ranuras[i % ventana] = std::move(ranura);
            }
            cambio.notify_all();
        }
    };

    std::vector<std::jthread> trabajadores;
    const auto detener = [&] {
        {
            const std::lock_guard lock(cerrojo);
            parar = true;
        }
        cambio.notify_all();
        trabajadores.clear();  // joins
    };
    // A thread the system cannot start (memory, a limit on processes) means
    // fewer threads; none at all, the work on this one.
    for (unsigned h = 0; h < std::min<std::size_t>(hilos, n); ++h) {
        try {
            trabajadores.emplace_back(trabajar);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (trabajadores.empty()) {
        enEsteHilo();
        return;
    }
    try {
        for (std::size_t i = 0; i < n; ++i) {
            Ranura ranura;
            {
                std::unique_lock lock(cerrojo);
                Ranura& lista = ranuras[i % ventana];
                cambio.wait(lock, [&] { return lista.valor || lista.fallo; });
                ranura = std::move(lista);
                lista = Ranura{};
                ++entregados;
            }
            cambio.notify_all();
            if (ranura.fallo && FaltoMemoria(ranura.fallo)) {
                ranura.valor.emplace(trabajo(i));
            } else if (ranura.fallo) {
                std::rethrow_exception(ranura.fallo);
            }
            entregar(i, std::move(*ranura.valor));
        }
    } catch (...) {
        detener();
        throw;
    }
    detener();
}

}  // namespace sangrix::cli
