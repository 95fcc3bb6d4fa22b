#include "Rutas.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "ErrorDeArchivo.h"

namespace sangrix::plataforma {

namespace {

using Propia = std::unique_ptr<char, decltype(&::free)>;

}  // namespace

std::error_code RutaReal(const std::string& ruta, std::string& real) {
    const Propia resuelta(::realpath(ruta.c_str(), nullptr), &::free);
    if (!resuelta) {
        return ErrorDelSistema(errno);
    }
    real = resuelta.get();
    return {};
}

bool EsEnlace(const std::string& ruta) noexcept {
    struct stat estado {};
    return ::lstat(ruta.c_str(), &estado) == 0 && S_ISLNK(estado.st_mode);
}

// Asked for without a buffer, the C library names a folder longer than
// PATH_MAX too, or says it cannot.
std::error_code CarpetaActual(std::string& ruta) {
    const Propia actual(::getcwd(nullptr, 0), &::free);
    if (!actual) {
        return ErrorDelSistema(errno == ERANGE ? ENAMETOOLONG : errno);
    }
    // A folder no longer reachable from the root is told "(unreachable)/...".
    if (actual.get()[0] != '/') {
        return ErrorDelSistema(ENOENT);
    }
    ruta = actual.get();
    return {};
}

}  // namespace sangrix::plataforma
