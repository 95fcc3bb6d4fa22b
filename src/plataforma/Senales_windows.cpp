#include "Senales.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace sangrix::plataforma {

namespace {

std::atomic<int> senalRecibida{0};
using Manejador = void (*)(int);
Manejador anteriorInt = SIG_DFL;
Manejador anteriorTerm = SIG_DFL;

extern "C" void AnotarSenal(int senal) {
    senalRecibida.store(senal, std::memory_order_relaxed);
    // The C runtime puts the default back before each call.
    std::signal(senal, &AnotarSenal);
}

}  // namespace

// Windows has no limit on a file's size that ends the program: a write past
// the disk's room fails and is reported.
void IgnorarLimiteDeTamano() {}

// Ctrl+C and Ctrl+Break reach the C runtime as SIGINT.
InterrupcionesAtendidas::InterrupcionesAtendidas() {
    senalRecibida.store(0);
    anteriorInt = std::signal(SIGINT, &AnotarSenal);
    anteriorTerm = std::signal(SIGTERM, &AnotarSenal);
}

InterrupcionesAtendidas::~InterrupcionesAtendidas() {
    std::signal(SIGINT, anteriorInt == SIG_ERR ? SIG_DFL : anteriorInt);
    std::signal(SIGTERM, anteriorTerm == SIG_ERR ? SIG_DFL : anteriorTerm);
    senalRecibida.store(0);
}

int SenalRecibida() noexcept {
    return senalRecibida.load(std::memory_order_relaxed);
}

void TerminarPorSenal(int senal) {
    std::_Exit(EstadoDeSalidaPorSenal(senal));
}

}  // namespace sangrix::plataforma
