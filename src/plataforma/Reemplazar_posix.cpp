#include "Reemplazar.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <random>
#include <vector>

namespace sangrix::plataforma {

namespace {

constexpr std::size_t kNombreMaximo = NAME_MAX;
constexpr std::string_view kLetras =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kLetrasAlAzar = 6;

struct Destino {
    std::string carpeta;
    std::string nombre;
};

// Where the bytes go: the file itself, or the end of its chain of links.
std::error_code Resolver(const std::string& ruta, Destino& destino) {
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(ruta.c_str(), nullptr), &::free);
    if (!real) {
        return ErrorDelSistema(errno);
    }
    const std::string completa(real.get());
    const std::size_t barra = completa.rfind('/');
    destino.carpeta = barra == 0 ? "/" : completa.substr(0, barra);
    destino.nombre = completa.substr(barra + 1);
    return {};
}

std::error_code EstadoEn(int carpeta, const std::string& nombre, EstadoArchivo& estado) {
    struct stat st {};
    if (::fstatat(carpeta, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return ErrorDelSistema(errno);
    }
    estado.tipo = S_ISREG(st.st_mode)   ? TipoDeArchivo::Regular
                  : S_ISDIR(st.st_mode) ? TipoDeArchivo::Carpeta
                  : S_ISLNK(st.st_mode) ? TipoDeArchivo::Enlace
                                        : TipoDeArchivo::Otro;
    estado.identidad = {
        st.st_dev, st.st_ino, st.st_size,
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
    estado.modo = st.st_mode & 07777;
    estado.enlaces = st.st_nlink;
    estado.dueno = st.st_uid;
    estado.grupo = st.st_gid;
    return {};
}

// ".NAME.sangrix-XXXXXX", the name cut short where it would pass the
// system's limit on one name.
std::string NombreTemporal(const std::string& nombre) {
    thread_local std::mt19937 azar{std::random_device{}()};
    const std::size_t sitio = kNombreMaximo - 1 - kFinTemporal.size() - kLetrasAlAzar;
    std::string temporal = "." + nombre.substr(0, sitio) + std::string(kFinTemporal);
    std::uniform_int_distribution<std::size_t> letra(0, kLetras.size() - 1);
    for (int i = 0; i < kLetrasAlAzar; ++i) {
        temporal += kLetras[letra(azar)];
    }
    return temporal;
}

// A new file in the folder, without a name where the system can make one:
// then a program killed halfway leaves nothing behind. Otherwise it gets
// its temporary name at once, in `temporal`.
std::error_code CrearTemporal(int carpeta, const std::string& nombre, std::string& temporal,
                              Descriptor& archivo) {
    archivo = Descriptor(::openat(carpeta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (archivo.Abierto()) {
        temporal.clear();
        return {};
    }
    for (int intento = 0; intento < 100; ++intento) {
        temporal = NombreTemporal(nombre);
        archivo = Descriptor(::openat(carpeta, temporal.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (archivo.Abierto()) {
            return {};
        }
        if (errno != EEXIST) {
            return ErrorDelSistema(errno);
        }
    }
    return ErrorDelSistema(EEXIST);
}

// Gives the file without a name its temporary name, right before the rename.
std::error_code Nombrar(const Descriptor& archivo, int carpeta, const std::string& nombre,
                        std::string& temporal) {
    const std::string enlace = "/proc/self/fd/" + std::to_string(archivo.Numero());
    for (int intento = 0; intento < 100; ++intento) {
        const std::string propuesto = NombreTemporal(nombre);
        if (::linkat(AT_FDCWD, enlace.c_str(), carpeta, propuesto.c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            temporal = propuesto;
            return {};
        }
        if (errno != EEXIST) {
            return ErrorDelSistema(errno);
        }
    }
    return ErrorDelSistema(EEXIST);
}

std::error_code EscribirTodo(const Descriptor& archivo, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(archivo.Numero(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorDelSistema(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// Owner and group first: changing them clears setuid and setgid.
std::error_code ConservarDuenoYModo(const Descriptor& nuevo, const EstadoArchivo& leido) {
    // Where the system does not let it (a file of another user), what the
    // new file got instead is what tells.
    [[maybe_unused]] const int dueno = ::fchown(nuevo.Numero(), leido.dueno, leido.grupo);
    const bool modoPuesto = ::fchmod(nuevo.Numero(), leido.modo) == 0;
    EstadoArchivo puesto;
    if (const std::error_code error = EstadoDe(nuevo, puesto)) {
        return error;
    }
    if (puesto.dueno != leido.dueno || puesto.grupo != leido.grupo) {
        return ErrorDeArchivo::DuenoNoConservado;
    }
    // The system may drop setgid without an error for a group the user is
    // not in.
    if (!modoPuesto || puesto.modo != leido.modo) {
        return ErrorDeArchivo::ModoNoConservado;
    }
    return {};
}

std::error_code ListaDeAtributos(int descriptor, std::vector<char>& nombres) {
    for (;;) {
        const ssize_t largo = ::flistxattr(descriptor, nullptr, 0);
        if (largo < 0) {
            return errno == ENOTSUP ? std::error_code() : ErrorDelSistema(errno);
        }
        nombres.resize(static_cast<std::size_t>(largo));
        if (largo == 0) {
            return {};
        }
        const ssize_t leido = ::flistxattr(descriptor, nombres.data(), nombres.size());
        if (leido >= 0) {
            nombres.resize(static_cast<std::size_t>(leido));
            return {};
        }
        if (errno != ERANGE) {
            return ErrorDelSistema(errno);
        }
    }
}

std::error_code ValorDeAtributo(int descriptor, const char* nombre, std::vector<char>& valor) {
    for (;;) {
        const ssize_t largo = ::fgetxattr(descriptor, nombre, nullptr, 0);
        if (largo < 0) {
            return ErrorDelSistema(errno);
        }
        valor.resize(static_cast<std::size_t>(largo));
        const ssize_t leido = ::fgetxattr(descriptor, nombre, valor.data(), valor.size());
        if (leido >= 0) {
            valor.resize(static_cast<std::size_t>(leido));
            return {};
        }
        if (errno != ERANGE) {
            return ErrorDelSistema(errno);
        }
    }
}

// Every extended attribute of the old file, the ACLs among them, on the new
// one; an attribute the new file already holds with the same value (a
// security label the system gives every file) needs no copy.
std::error_code ConservarAtributos(const Descriptor& original, const Descriptor& nuevo) {
    std::vector<char> nombres;
    if (const std::error_code error = ListaDeAtributos(original.Numero(), nombres)) {
        return error;
    }
    std::vector<char> valor;
    std::vector<char> puesto;
    for (std::size_t i = 0; i < nombres.size();
         i += std::char_traits<char>::length(&nombres[i]) + 1) {
        const char* nombre = &nombres[i];
        if (ValorDeAtributo(original.Numero(), nombre, valor)) {
            return ErrorDeArchivo::AtributosNoConservados;
        }
        if (::fsetxattr(nuevo.Numero(), nombre, valor.data(), valor.size(), 0) == 0) {
            continue;
        }
        if (ValorDeAtributo(nuevo.Numero(), nombre, puesto) || puesto != valor) {
            return ErrorDeArchivo::AtributosNoConservados;
        }
    }
    return {};
}

std::error_code ComprobarDestino(int carpeta, const std::string& nombre,
                                 const EstadoArchivo& leido) {
    EstadoArchivo ahora;
    if (const std::error_code error = EstadoEn(carpeta, nombre, ahora)) {
        return error;
    }
    if (ahora.tipo == TipoDeArchivo::Carpeta) {
        return ErrorDeArchivo::Carpeta;
    }
    if (ahora.tipo != TipoDeArchivo::Regular || ahora.identidad != leido.identidad) {
        return ErrorDeArchivo::CambioAlFormatear;
    }
    // Read-only as Visual Basic users know it: no write bit at all. Putting a
    // new file in its place would otherwise get past it.
    if ((ahora.modo & 0222) == 0 || ::faccessat(carpeta, nombre.c_str(), W_OK, AT_EACCESS) != 0) {
        return (ahora.modo & 0222) == 0 ? std::error_code(ErrorDeArchivo::SoloLectura)
                                        : ErrorDelSistema(errno);
    }
    if (ahora.enlaces > 1) {
        return ErrorDeArchivo::VariosEnlaces;
    }
    return {};
}

int Sincronizar(int descriptor) {
    return ::fsync(descriptor);
}

int Renombrar(int carpeta, const char* desde, int carpetaDestino, const char* hacia) {
    return ::renameat(carpeta, desde, carpetaDestino, hacia);
}

}  // namespace

const LlamadasDeReemplazo& LlamadasDelSistema() noexcept {
    static constexpr LlamadasDeReemplazo kSistema{&Sincronizar, &Renombrar};
    return kSistema;
}

bool EsNombreTemporal(std::string_view nombre) noexcept {
    const std::size_t fin = nombre.rfind(kFinTemporal);
    return nombre.starts_with('.') && fin != std::string_view::npos &&
           nombre.size() - fin - kFinTemporal.size() == kLetrasAlAzar;
}

std::error_code ReemplazarArchivo(const std::string& ruta, const Descriptor& original,
                                  const EstadoArchivo& leido,
                                  std::initializer_list<std::string_view> partes,
                                  const LlamadasDeReemplazo& llamadas) {
    Destino destino;
    if (const std::error_code error = Resolver(ruta, destino)) {
        return error;
    }
    const Descriptor carpeta(
        ::open(destino.carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!carpeta.Abierto()) {
        return ErrorDelSistema(errno);
    }
    if (const std::error_code error = ComprobarDestino(carpeta.Numero(), destino.nombre, leido)) {
        return error;
    }

    std::string temporal;
    Descriptor nuevo;
    if (const std::error_code error =
            CrearTemporal(carpeta.Numero(), destino.nombre, temporal, nuevo)) {
        return error;
    }
    const auto escribir = [&]() -> std::error_code {
        for (const std::string_view parte : partes) {
            if (const std::error_code error = EscribirTodo(nuevo, parte)) {
                return error;
            }
        }
        if (const std::error_code error = ConservarDuenoYModo(nuevo, leido)) {
            return error;
        }
        if (const std::error_code error = ConservarAtributos(original, nuevo)) {
            return error;
        }
        // The bytes must be on the disk before the new file takes the old
        // one's place: some file systems report a full disk only here, and the
        // rename would otherwise put a file with a hole where the user's was.
        if (llamadas.sincronizar(nuevo.Numero()) != 0 && errno != EINVAL && errno != ENOTSUP) {
            return ErrorDelSistema(errno);
        }
        if (const std::error_code error =
                ComprobarDestino(carpeta.Numero(), destino.nombre, leido)) {
            return error;
        }
        if (temporal.empty()) {
            if (const std::error_code error =
                    Nombrar(nuevo, carpeta.Numero(), destino.nombre, temporal)) {
                return error;
            }
        }
        if (llamadas.renombrar(carpeta.Numero(), temporal.c_str(), carpeta.Numero(),
                               destino.nombre.c_str()) != 0) {
            return ErrorDelSistema(errno);
        }
        return {};
    };
    const std::error_code error = escribir();
    nuevo.Cerrar();
    if (error && !temporal.empty()) {
        ::unlinkat(carpeta.Numero(), temporal.c_str(), 0);
    }
    if (error) {
        return error;
    }
    return {};
}

}  // namespace sangrix::plataforma
