#pragma once

namespace sangrix::plataforma {

// A write past the system's limit on the size of a file (ulimit -f) ends the
// program by default, halfway through the file it was writing. Ignored, the
// write fails with EFBIG and is reported, the file left as it was.
void IgnorarLimiteDeTamano();

// While an object of this type lives, SIGINT and SIGTERM only note that they
// came: the file at hand is finished (or abandoned, its temporary removed)
// and the caller stops before the next one. When it goes, the previous
// handling comes back.
class InterrupcionesAtendidas {
  public:
    InterrupcionesAtendidas();
    ~InterrupcionesAtendidas();
    InterrupcionesAtendidas(const InterrupcionesAtendidas&) = delete;
    InterrupcionesAtendidas& operator=(const InterrupcionesAtendidas&) = delete;
};

// The signal that came while an InterrupcionesAtendidas lives; 0 for none.
int SenalRecibida() noexcept;

// How a message names `senal`: "SIGINT", "SIGTERM", or "una señal" for
// any other.
const char* NombreDeSenal(int senal) noexcept;

// The exit status of a program that stops on `senal`, as shells give it
// (130 for SIGINT, 143 for SIGTERM).
int EstadoDeSalidaPorSenal(int senal) noexcept;

// Ends the program as `senal` would have, for a caller that cleaned up.
[[noreturn]] void TerminarPorSenal(int senal);

}  // namespace sangrix::plataforma
