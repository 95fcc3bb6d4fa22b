#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace sangrix::cli {

// Works on items while they are still being listed, on up to `hilos`
// threads, and hands the results over on the calling thread in an order
// known only once the listing is over: what is printed is then the same
// with one thread or many, and no thread waits for the whole listing to
// begin. Items come one by one (Anadir), each taken by a thread as soon as
// one is free, in the order they came; Entregar then gives the order of the
// results, which may leave items out (their results, if any, are dropped),
// and the threads go on in that order. At most `ventana` results are held
// waiting to be handed over while the listing lasts, and afterwards no
// thread works more than `ventana` places ahead of the one handed over, so
// memory stays bounded however many items there are.
//
// Each thread has an `Espacio` of its own, which trabajo(item, espacio,
// confirmar) may keep from one item to the next. `confirmar()` waits until
// the order is known and tells whether the item's result will be handed
// over: false when it was left out, or when the work was stopped first. A
// failure thrown by trabajo is thrown again by Entregar in its turn; but
// memory that ran out while other items were worked on beside it may be
// there once they are handed over, so such an item is worked on once more
// on the calling thread first. The destructor stops the work: what is at
// hand is finished, nothing more is begun.
template <typename T, typename R, typename Espacio>
class ProcesarAlListar {
  public:
    using Trabajo =
        std::function<R(const T& item, Espacio& espacio, const std::function<bool()>& confirmar)>;

    ProcesarAlListar(unsigned hilos, std::size_t ventana, Trabajo trabajo)
        : hilos_(hilos),
          ventana_(std::max<std::size_t>(ventana, hilos)),
          trabajo_(std::move(trabajo)) {}

    ProcesarAlListar(const ProcesarAlListar&) = delete;
    ProcesarAlListar& operator=(const ProcesarAlListar&) = delete;

    ~ProcesarAlListar() { Detener(); }

    // The next item, numbered from 0 in the order they come.
    void Anadir(T item) {
        std::unique_lock lock(cerrojo_);
        items_.push_back(std::move(item));
        estados_.push_back(Estado::Pendiente);
        // The place of its result too, here: a thread that runs out of
        // memory keeping a result could only end the program.
        ranuras_.emplace_back();
        if (hilos_ <= 1) {
            return;
        }
        // While the listing lasts it has a core of its own: it is what the
        // threads wait for.
        const std::size_t pendientes = items_.size() - siguienteListado_;
        if (esperando_ == 0 && (pendientes >= kLote || trabajadores_.empty())) {
            Emplear(std::max(hilos_ - 1, 1u));
        }
        // A thread that is working takes the next item itself; one that
        // sleeps is woken for a few, not for each, as waking it would cost
        // the listing more than the item.
        const bool despertar = esperando_ > 0 && pendientes >= kLote;
        lock.unlock();
        if (despertar) {
            Despertar(false);
        }
    }

    // Hands the results of the items that `orden` names (each once) over to
    // entregar(i, result), in that order.
    void Entregar(const std::vector<std::size_t>& orden,
                  const std::function<void(std::size_t, R&&)>& entregar) {
        bool conHilos = false;
        {
            const std::lock_guard lock(cerrojo_);
            Cerrar(orden);
            // The core the listing had is free now.
            if (hilos_ > 1 && !trabajadores_.empty()) {
                while (Emplear(std::min<std::size_t>(hilos_, orden.size()))) {
                }
            }
            conHilos = !trabajadores_.empty();
        }
        Despertar(true);
        hayOrden_.notify_all();
        try {
            for (const std::size_t i : orden) {
                Ranura ranura = conHilos ? Esperar(i) : EnEsteHilo(i);
                if (conHilos && FaltoMemoria(ranura.fallo)) {
                    ranura = OtraVezEnEsteHilo(i);
                }
                if (ranura.fallo) {
                    std::rethrow_exception(ranura.fallo);
                }
                entregar(i, std::move(*ranura.valor));
            }
        } catch (...) {
            Detener();
            throw;
        }
        Detener();
    }

  private:
    enum class Estado : std::uint8_t { Pendiente, EnCurso, Hecho };

    struct Ranura {
        std::optional<R> valor;
        std::exception_ptr fallo;
    };

    static constexpr std::size_t kFuera = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kLote = 64;

    // Without the lock held.
    void Despertar(bool todos) {
        if (todos) {
            hayTrabajo_.notify_all();
        } else {
            hayTrabajo_.notify_one();
        }
    }

    // With the lock held: one more thread, if there are fewer than `hasta`.
    // A thread the system cannot start (memory, a limit on processes) means
    // fewer threads; none at all, the work on the calling thread.
    bool Emplear(std::size_t hasta) {
        if (sinMasHilos_ || trabajadores_.size() >= hasta) {
            return false;
        }
        try {
            trabajadores_.emplace_back([this] { Trabajar(); });
            return true;
        } catch (const std::system_error&) {
            sinMasHilos_ = true;
            return false;
        } catch (const std::bad_alloc&) {
            sinMasHilos_ = true;
            return false;
        }
    }

    // With the lock held.
    void Cerrar(const std::vector<std::size_t>& orden) {
        cerrado_ = true;
        orden_ = orden;
        posicion_.assign(items_.size(), kFuera);
        for (std::size_t k = 0; k < orden_.size(); ++k) {
            posicion_[orden_[k]] = k;
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (estados_[i] == Estado::Hecho && posicion_[i] == kFuera) {
                ranuras_[i] = Ranura();
                --retenidos_;
            }
        }
    }

    // With the lock held: whether Siguiente has an item to give.
    bool HayQueTomar() {
        if (!cerrado_) {
            return siguienteListado_ < items_.size() && retenidos_ < ventana_;
        }
        while (siguienteEnOrden_ < orden_.size() &&
               estados_[orden_[siguienteEnOrden_]] != Estado::Pendiente) {
            ++siguienteEnOrden_;
        }
        return siguienteEnOrden_ < orden_.size() && siguienteEnOrden_ < entregados_ + ventana_;
    }

    // With the lock held: the next item a thread may take, if any.
    std::optional<std::size_t> Siguiente() {
        if (!HayQueTomar()) {
            return std::nullopt;
        }
        return cerrado_ ? orden_[siguienteEnOrden_++] : siguienteListado_++;
    }

    bool Confirmar(std::size_t i) {
        std::unique_lock lock(cerrojo_);
        hayOrden_.wait(lock, [&] { return cerrado_ || parar_; });
        return !parar_ && posicion_[i] != kFuera;
    }

    Ranura Hacer(std::size_t i, const T& item, Espacio& espacio) {
        Ranura ranura;
        try {
            ranura.valor.emplace(trabajo_(item, espacio, [this, i] { return Confirmar(i); }));
        } catch (...) {
            ranura.fallo = std::current_exception();
        }
        return ranura;
    }

    // With the lock held: keeps what item `i` gave until it is handed over,
    // or drops it when it is left out. True when Entregar waits for it.
    bool Guardar(std::size_t i, Ranura&& ranura) {
        estados_[i] = Estado::Hecho;
        if (cerrado_ && posicion_[i] == kFuera) {
            --retenidos_;
        } else {
            ranuras_[i] = std::move(ranura);
        }
        return i == esperado_;
    }

    void Trabajar() {
        Espacio espacio;
        std::optional<std::pair<std::size_t, Ranura>> hecho;  // kept at the next turn
        for (;;) {
            std::size_t i = 0;
            const T* item = nullptr;
            {
                std::unique_lock lock(cerrojo_);
                if (hecho && Guardar(hecho->first, std::move(hecho->second))) {
                    hecho_.notify_one();
                }
                hecho.reset();
                std::optional<std::size_t> siguiente;
                ++esperando_;
                hayTrabajo_.wait(lock, [&] { return parar_ || (siguiente = Siguiente()); });
                --esperando_;
                if (parar_) {
                    return;
                }
                i = *siguiente;
                estados_[i] = Estado::EnCurso;
                ++retenidos_;
                item = &items_[i];  // items_ grows, but no item moves (a deque)
            }
            hecho.emplace(i, Hacer(i, *item, espacio));
        }
    }

    // The result of item `i`, once a thread has it.
    Ranura Esperar(std::size_t i) {
        Ranura ranura;
        {
            std::unique_lock lock(cerrojo_);
            esperado_ = i;
            hecho_.wait(lock, [&] { return estados_[i] == Estado::Hecho; });
            esperado_ = kFuera;
            ranura = std::exchange(ranuras_[i], Ranura());
            --retenidos_;
            ++entregados_;
            // One more place in the window: a thread that waits is woken
            // only when it opens onto an item to take.
            if (esperando_ == 0 || !HayQueTomar()) {
                return ranura;
            }
        }
        Despertar(false);
        return ranura;
    }

    Ranura EnEsteHilo(std::size_t i) {
        const T* item = nullptr;
        {
            const std::lock_guard lock(cerrojo_);
            estados_[i] = Estado::EnCurso;
            item = &items_[i];
        }
        Ranura ranura = Hacer(i, *item, espacioPropio_);
        const std::lock_guard lock(cerrojo_);
        estados_[i] = Estado::Hecho;
        ++entregados_;
        return ranura;
    }

    static bool FaltoMemoria(const std::exception_ptr& fallo) {
        if (!fallo) {
            return false;
        }
        try {
            std::rethrow_exception(fallo);
        } catch (const std::bad_alloc&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    // Item `i` once more, already handed over by a thread.
    Ranura OtraVezEnEsteHilo(std::size_t i) {
        const T* item = nullptr;
        {
            const std::lock_guard lock(cerrojo_);
            item = &items_[i];
        }
        return Hacer(i, *item, espacioPropio_);
    }

    void Detener() {
        {
            const std::lock_guard lock(cerrojo_);
            parar_ = true;
        }
        Despertar(true);
        hayOrden_.notify_all();
        trabajadores_.clear();  // joins
    }

    const unsigned hilos_;
    const std::size_t ventana_;
    const Trabajo trabajo_;

    std::mutex cerrojo_;
    // For the threads: an item to take, or the end. Signalled for a few
    // items at a time: a signal may wait for the threads woken before to
    // run, which on a busy machine would hold the listing up.
    std::condition_variable hayTrabajo_;
    std::condition_variable hayOrden_;  // for confirmar: the order is known, or the end
    std::condition_variable hecho_;     // for Entregar: the item it waits for is done
    std::deque<T> items_;
    std::vector<Estado> estados_;
    std::vector<std::size_t> orden_;
    std::vector<std::size_t> posicion_;  // of each item in orden_, kFuera when left out
    std::deque<Ranura> ranuras_;         // of the items done, not yet handed over
    std::size_t siguienteListado_ = 0;
    std::size_t siguienteEnOrden_ = 0;
    std::size_t retenidos_ = 0;  // taken and not yet handed over or dropped
    std::size_t entregados_ = 0;
    std::size_t esperado_ = kFuera;  // the item Entregar waits for
    unsigned esperando_ = 0;         // threads waiting for an item
    bool cerrado_ = false;           // the order is known
    bool parar_ = false;
    bool sinMasHilos_ = false;
    Espacio espacioPropio_;  // for the work done on the calling thread
    std::vector<std::jthread> trabajadores_;
};

}  // namespace sangrix::cli
