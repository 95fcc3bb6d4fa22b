#include "Anexar.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Descriptor.h"
#include "ErrorDeArchivo.h"
#include "Leer.h"

namespace sangrix::plataforma {

std::error_code AnexarArchivo(const std::string& ruta, std::string_view bytes) {
    const Descriptor archivo(::open(
        ruta.c_str(),
        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!archivo.Abierto()) {
        return ErrorDelSistema(errno);
    }
    EstadoArchivo estado;
    if (const std::error_code error = EstadoDe(archivo, estado)) {
        return error;
    }
    if (const std::error_code error = ComoArchivoRegular(estado.tipo)) {
        return error;
    }
    // A log another user made beforehand in a shared folder would get this
    // user's entries, and that user could read them or stop them.
    if (estado.dueno != ::geteuid()) {
        return ErrorDelSistema(EACCES);
    }
    for (;;) {
        const ssize_t n = ::write(archivo.Numero(), bytes.data(), bytes.size());
        if (n >= 0) {
            return static_cast<std::size_t>(n) == bytes.size() ? std::error_code()
                                                               : ErrorDelSistema(ENOSPC);
        }
        if (errno != EINTR) {
            return ErrorDelSistema(errno);
        }
    }
}

}  // namespace sangrix::plataforma
