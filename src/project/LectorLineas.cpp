#include "LectorLineas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <new>

#include "errors/Fallo.h"

namespace sangrix {

namespace {

constexpr std::size_t kTamanoBufer = 64 * 1024;

}  // namespace

LectorLineas::LectorLineas(const QString& ruta) : ruta_(ruta.toStdString()) {
    // A name with a NUL in it would open a shorter one.
    if (ruta.contains(QChar(u'\0'))) {
        throw FalloDeSistema(ENOENT, "abrir", ruta_);
    }
    fd_ = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        throw FalloDeSistema(errno, "abrir", ruta_);
    }
    struct stat estado {};
    const int error = ::fstat(fd_, &estado) != 0 ? errno : (S_ISDIR(estado.st_mode) ? EISDIR : 0);
    if (error != 0) {
        ::close(fd_);
        throw FalloDeSistema(error, "abrir", ruta_);
    }
    bufer_.resize(kTamanoBufer);
}

LectorLineas::~LectorLineas() {
    ::close(fd_);
}

bool LectorLineas::Siguiente(std::string& linea) {
    linea.clear();
    for (;;) {
        if (inicio_ == fin_ && !Rellenar()) {
            return !linea.empty();
        }
        const char* desde = bufer_.data() + inicio_;
        const std::size_t disponibles = fin_ - inicio_;
        const auto* salto = static_cast<const char*>(std::memchr(desde, '\n', disponibles));
        if (salto == nullptr) {
            Anadir(linea, desde, disponibles);
            inicio_ = fin_;
            continue;
        }
        Anadir(linea, desde, static_cast<std::size_t>(salto - desde));
        inicio_ += static_cast<std::size_t>(salto - desde) + 1;
        // The CR may have come in the previous block, so it is dropped here.
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        return true;
    }
}

bool LectorLineas::Rellenar() {
    for (;;) {
        const ssize_t n = ::read(fd_, bufer_.data(), bufer_.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FalloDeSistema(errno, "leer", ruta_);
        }
        inicio_ = 0;
        fin_ = static_cast<std::size_t>(n);
        return n > 0;
    }
}

void LectorLineas::Anadir(std::string& linea, const char* desde, std::size_t cuantos) const {
    try {
        linea.append(desde, cuantos);
    } catch (const std::bad_alloc&) {
        throw Fallo(numero_fallo::kMemoriaInsuficiente,
                    "Memoria insuficiente para leer una línea del archivo " + ruta_);
    }
}

}  // namespace sangrix
