#include "Senales.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>

namespace sangrix::plataforma {

namespace {

std::atomic<int> senalRecibida{0};
struct sigaction anteriorInt {};
struct sigaction anteriorTerm {};

extern "C" void AnotarSenal(int senal) {
    senalRecibida.store(senal, std::memory_order_relaxed);
}

}  // namespace

void IgnorarLimiteDeTamano() {
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignorar, nullptr);
}

InterrupcionesAtendidas::InterrupcionesAtendidas() {
    senalRecibida.store(0);
    struct sigaction anotar {};
    anotar.sa_handler = &AnotarSenal;
    // Reads and writes go on where they were: the file at hand is finished.
    anotar.sa_flags = SA_RESTART;
    ::sigemptyset(&anotar.sa_mask);
    ::sigaction(SIGINT, &anotar, &anteriorInt);
    ::sigaction(SIGTERM, &anotar, &anteriorTerm);
}

InterrupcionesAtendidas::~InterrupcionesAtendidas() {
    ::sigaction(SIGINT, &anteriorInt, nullptr);
    ::sigaction(SIGTERM, &anteriorTerm, nullptr);
    senalRecibida.store(0);
}

int SenalRecibida() noexcept {
    return senalRecibida.load(std::memory_order_relaxed);
}

void TerminarPorSenal(int senal) {
    struct sigaction predeterminada {};
    predeterminada.sa_handler = SIG_DFL;
    ::sigaction(senal, &predeterminada, nullptr);
    ::raise(senal);
    std::_Exit(EstadoDeSalidaPorSenal(senal));
}

}  // namespace sangrix::plataforma
