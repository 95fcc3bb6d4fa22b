#include "PresupuestoMemoria.h"

#include <cstdlib>
#include <new>

// The replaced global allocation functions. Only the plain and nothrow forms
// are replaced, each with its own delete, so that every block goes back the
// way it came; the sanitizer still watches every byte through malloc and free.

namespace {

// The fuzzer runs one input at a time on one thread.
bool presupuestoActivo = false;

void* Pedir(std::size_t bytes) noexcept {
    if (presupuestoActivo && bytes > PresupuestoMemoria::kMayorPedido) {
        return nullptr;
    }
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void* PedirOFallar(std::size_t bytes) {
    if (void* p = Pedir(bytes)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

PresupuestoMemoria::PresupuestoMemoria() {
    presupuestoActivo = true;
}
PresupuestoMemoria::~PresupuestoMemoria() {
    presupuestoActivo = false;
}

void* operator new(std::size_t bytes) {
    return PedirOFallar(bytes);
}
void* operator new[](std::size_t bytes) {
    return PedirOFallar(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Pedir(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return Pedir(bytes);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
