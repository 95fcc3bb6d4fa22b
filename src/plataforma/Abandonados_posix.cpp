#include "Abandonados.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <vector>

#include "Descriptor.h"
#include "Reemplazar.h"

namespace sangrix::plataforma {

namespace {

constexpr std::time_t kEdadDeUnAbandonado = 60;

std::vector<std::string> NombresTemporales(int carpeta) {
    std::vector<std::string> nombres;
    const int copia = ::dup(carpeta);
    DIR* listado = copia < 0 ? nullptr : ::fdopendir(copia);
    if (listado == nullptr) {
        if (copia >= 0) {
            ::close(copia);
        }
        return nombres;
    }
    while (const dirent* entrada = ::readdir(listado)) {
        if (EsNombreTemporal(entrada->d_name)) {
            nombres.emplace_back(entrada->d_name);
        }
    }
    ::closedir(listado);
    return nombres;
}

// Only a regular file left unchanged for a while that nobody holds locked.
bool EstaAbandonado(int carpeta, const std::string& nombre) {
    struct stat nombrado {};
    if (::fstatat(carpeta, nombre.c_str(), &nombrado, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(nombrado.st_mode) ||
        std::time(nullptr) - nombrado.st_mtime < kEdadDeUnAbandonado) {
        return false;
    }
    const Descriptor archivo(
        ::openat(carpeta, nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat abierto {};
    return archivo.Abierto() && ::fstat(archivo.Numero(), &abierto) == 0 &&
           abierto.st_ino == nombrado.st_ino && abierto.st_dev == nombrado.st_dev &&
           ::flock(archivo.Numero(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

std::size_t BorrarTemporalesAbandonados(const std::string& ruta) {
    const Descriptor carpeta(::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!carpeta.Abierto()) {
        return 0;
    }
    std::size_t borrados = 0;
    for (const std::string& nombre : NombresTemporales(carpeta.Numero())) {
        if (EstaAbandonado(carpeta.Numero(), nombre) &&
            ::unlinkat(carpeta.Numero(), nombre.c_str(), 0) == 0) {
            ++borrados;
        }
    }
    return borrados;
}

}  // namespace sangrix::plataforma
