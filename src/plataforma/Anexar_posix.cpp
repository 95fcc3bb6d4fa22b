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
    const off_t tamanoAnterior = estado.identidad.tamano;
    while (!bytes.empty()) {
        const ssize_t n = ::write(archivo.Numero(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            [[maybe_unused]] const int cortado = ::ftruncate(archivo.Numero(), tamanoAnterior);
            return ErrorDelSistema(error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace sangrix::plataforma
