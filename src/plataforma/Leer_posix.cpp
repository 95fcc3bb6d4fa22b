#include "Leer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "EstadoDeStat_posix.h"

namespace sangrix::plataforma {

namespace {

TipoDeArchivo TipoDe(mode_t modo) {
    if (S_ISREG(modo)) {
        return TipoDeArchivo::Regular;
    }
    if (S_ISDIR(modo)) {
        return TipoDeArchivo::Carpeta;
    }
    if (S_ISFIFO(modo)) {
        return TipoDeArchivo::Fifo;
    }
    if (S_ISCHR(modo) || S_ISBLK(modo)) {
        return TipoDeArchivo::Dispositivo;
    }
    if (S_ISSOCK(modo)) {
        return TipoDeArchivo::Socket;
    }
    if (S_ISLNK(modo)) {
        return TipoDeArchivo::Enlace;
    }
    return TipoDeArchivo::Otro;
}

}  // namespace

EstadoArchivo EstadoDeStat(const struct stat& st) noexcept {
    EstadoArchivo estado;
    estado.tipo = TipoDe(st.st_mode);
    estado.identidad.dispositivo = st.st_dev;
    estado.identidad.nodo = st.st_ino;
    estado.identidad.tamano = st.st_size;
    estado.identidad.modificado =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    estado.modo = st.st_mode & 07777;
    estado.enlaces = st.st_nlink;
    estado.dueno = st.st_uid;
    estado.grupo = st.st_gid;
    return estado;
}

std::size_t LargoMaximoDeRuta() noexcept {
    return PATH_MAX;
}

std::error_code EstadoDeRuta(const std::string& ruta, EstadoArchivo& estado) {
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0) {
        return ErrorDelSistema(errno);
    }
    estado = EstadoDeStat(st);
    return {};
}

std::error_code TipoDeRuta(const std::string& ruta, TipoDeArchivo& tipo, bool* enlace) {
    if (enlace != nullptr) {
        struct stat st {};
        if (::lstat(ruta.c_str(), &st) != 0) {
            return ErrorDelSistema(errno);
        }
        *enlace = S_ISLNK(st.st_mode);
        if (!*enlace) {
            tipo = EstadoDeStat(st).tipo;
            return {};
        }
    }
    EstadoArchivo estado;
    const std::error_code error = EstadoDeRuta(ruta, estado);
    tipo = estado.tipo;
    return error;
}

std::error_code EstadoDe(const Descriptor& archivo, EstadoArchivo& estado) {
    struct stat st {};
    if (::fstat(archivo.Numero(), &st) != 0) {
        return ErrorDelSistema(errno);
    }
    estado = EstadoDeStat(st);
    return {};
}

std::error_code AbrirArchivoRegularVisto(const std::string& ruta, Descriptor& archivo,
                                         EstadoArchivo& estado) {
    // A device may act on being opened; what is not a file is not opened.
    if (const std::error_code error = ComoArchivoRegular(estado.tipo)) {
        return error;
    }
    Descriptor abierto(::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!abierto.Abierto()) {
        return ErrorDelSistema(errno);
    }
    if (const std::error_code error = EstadoDe(abierto, estado)) {
        return error;
    }
    if (const std::error_code error = ComoArchivoRegular(estado.tipo)) {
        return error;
    }
    archivo = std::move(abierto);
    return {};
}

std::error_code LeerBloque(const Descriptor& archivo, char* destino, std::size_t cuantos,
                           std::size_t& leidos) {
    for (;;) {
        const ssize_t n = ::read(archivo.Numero(), destino, cuantos);
        if (n >= 0) {
            leidos = static_cast<std::size_t>(n);
            return {};
        }
        if (errno != EINTR) {
            return ErrorDelSistema(errno);
        }
    }
}

}  // namespace sangrix::plataforma
