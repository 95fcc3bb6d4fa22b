#pragma once

#include <cstddef>

// While a PresupuestoMemoria lives, an allocation above kMayorPedido bytes
// fails with std::bad_alloc. A width such as 2^30 or 2^31 - 20 legitimately
// asks for a result of a gigabyte or two; under the budget the engine meets
// std::bad_alloc instead and must turn it into its out-of-memory failure, in
// milliseconds and without filling the machine. libFuzzer's own allocations,
// outside the budget, are left alone.
class PresupuestoMemoria {
  public:
    static constexpr std::size_t kMayorPedido = std::size_t{8} << 20;

    PresupuestoMemoria();
    ~PresupuestoMemoria();
    PresupuestoMemoria(const PresupuestoMemoria&) = delete;
    PresupuestoMemoria& operator=(const PresupuestoMemoria&) = delete;
};
