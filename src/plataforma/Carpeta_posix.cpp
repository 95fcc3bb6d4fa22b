#include "Carpeta.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "EstadoDeStat_posix.h"

namespace sangrix::plataforma {

namespace {

struct CerrarCarpeta {
    void operator()(DIR* carpeta) const noexcept { ::closedir(carpeta); }
};

// The type readdir gives, when it gives one; Otro otherwise.
TipoDeArchivo TipoDeEntrada(unsigned char tipo) {
    switch (tipo) {
        case DT_REG:
            return TipoDeArchivo::Regular;
        case DT_DIR:
            return TipoDeArchivo::Carpeta;
        case DT_FIFO:
            return TipoDeArchivo::Fifo;
        case DT_CHR:
        case DT_BLK:
            return TipoDeArchivo::Dispositivo;
        case DT_SOCK:
            return TipoDeArchivo::Socket;
        case DT_LNK:
            return TipoDeArchivo::Enlace;
        default:
            return TipoDeArchivo::Otro;
    }
}

}  // namespace

std::error_code LeerCarpeta(const std::string& ruta, std::vector<EntradaDeCarpeta>& entradas) {
    const std::unique_ptr<DIR, CerrarCarpeta> carpeta(::opendir(ruta.c_str()));
    if (!carpeta) {
        return ErrorDelSistema(errno);
    }
    const int descriptor = ::dirfd(carpeta.get());
    for (;;) {
        errno = 0;
        const dirent* leida = ::readdir(carpeta.get());
        if (leida == nullptr) {
            break;
        }
        if (std::strcmp(leida->d_name, ".") == 0 || std::strcmp(leida->d_name, "..") == 0) {
            continue;
        }
        EntradaDeCarpeta entrada;
        entrada.nombre = leida->d_name;
        entrada.tipo = TipoDeEntrada(leida->d_type);
        // Asked only when readdir does not tell, or for where a link leads.
        struct stat st {};
        if (entrada.tipo == TipoDeArchivo::Otro || entrada.tipo == TipoDeArchivo::Enlace) {
            if (::fstatat(descriptor, leida->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                entrada.tipo = EstadoDeStat(st).tipo;
            }
        }
        if (entrada.tipo == TipoDeArchivo::Enlace) {
            entrada.enlace = true;
            entrada.tipo = ::fstatat(descriptor, leida->d_name, &st, 0) == 0 ? EstadoDeStat(st).tipo
                                                                             : TipoDeArchivo::Otro;
        }
        entradas.push_back(std::move(entrada));
    }
    return errno != 0 ? ErrorDelSistema(errno) : std::error_code();
}

}  // namespace sangrix::plataforma
