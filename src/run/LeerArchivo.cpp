#include "LeerArchivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "errors/Fallo.h"

namespace sangrix {

namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::string LeerArchivo(const std::string& ruta) {
    const Descriptor archivo(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC));
    if (archivo.fd() < 0) {
        throw FalloDeSistema(errno, "abrir", ruta);
    }
    struct stat estado {};
    if (::fstat(archivo.fd(), &estado) != 0) {
        throw FalloDeSistema(errno, "leer", ruta);
    }
    if (S_ISDIR(estado.st_mode)) {
        throw FalloDeSistema(EISDIR, "abrir", ruta);
    }
    std::string contenido;
    try {
        contenido.resize(estado.st_size > 0 ? static_cast<std::size_t>(estado.st_size) : 0);
        std::size_t leido = 0;
        for (;;) {
            if (leido == contenido.size()) {
                // The file may have grown since fstat, or reports no size.
                contenido.resize(contenido.size() + 64 * 1024);
            }
            const ssize_t n =
                ::read(archivo.fd(), contenido.data() + leido, contenido.size() - leido);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw FalloDeSistema(errno, "leer", ruta);
            }
            if (n == 0) {
                break;
            }
            leido += static_cast<std::size_t>(n);
        }
        contenido.resize(leido);
    } catch (const std::bad_alloc&) {
        throw Fallo(numero_fallo::kMemoriaInsuficiente,
                    "Memoria insuficiente para leer el archivo " + ruta);
    }
    return contenido;
}

}  // namespace sangrix
