// The part of signal handling that every system shares: SIGINT and SIGTERM
// are the C library's own.
#include <csignal>

#include "Senales.h"

namespace sangrix::plataforma {

const char* NombreDeSenal(int senal) noexcept {
    return senal == SIGINT ? "SIGINT" : senal == SIGTERM ? "SIGTERM" : "una señal";
}

// As shells report a program ended by a signal: 130 for SIGINT, 143 for SIGTERM.
int EstadoDeSalidaPorSenal(int senal) noexcept {
    return 128 + senal;
}

}  // namespace sangrix::plataforma
