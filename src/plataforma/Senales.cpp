// The part of signal handling that every system shares: SIGINT and SIGTERM
// are the C library's own.
#include <csignal>

#include "Senales.h"

namespace sangrix::plataforma {

const char* NombreDeSenal(int senal) noexcept {
    return senal == SIGINT ? "SIGINT" : senal == SIGTERM ? "SIGTERM" : "una señal";
}

}  // namespace sangrix::plataforma
