#include "Reemplazar.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "EstadoDeStat_posix.h"
#include "NombreTemporal.h"
#include "Rutas.h"

namespace sangrix::plataforma {

namespace {

constexpr std::size_t kNombreMaximo = NAME_MAX;

// Where the bytes go: the file itself, or the end of its chain of links,
// and its folder, open.
struct Destino {
    Descriptor carpeta;
    std::string nombre;
};

// The temporary file, and its name once it has one.
struct Temporal {
    Descriptor archivo;
    std::string nombre;
};

// Only a file that is no longer where it was read is gone: the same error
// from any other step is that step's failure.
std::error_code ComoDesaparecido(int numero) noexcept {
    return numero == ENOENT ? std::error_code(ErrorDeArchivo::Desaparecido)
                            : ErrorDelSistema(numero);
}

std::error_code Resolver(const std::string& ruta, Destino& destino) {
    std::string completa;
    if (const std::error_code error = RutaReal(ruta, completa)) {
        return error == std::errc::no_such_file_or_directory
                   ? std::error_code(ErrorDeArchivo::Desaparecido)
                   : error;
    }
    const std::size_t barra = completa.rfind('/');
    const std::string carpeta = barra == 0 ? "/" : completa.substr(0, barra);
    destino.nombre = completa.substr(barra + 1);
    destino.carpeta =
        Descriptor(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!destino.carpeta.Abierto()) {
        return ComoDesaparecido(errno);
    }
    return {};
}

// A new file in the folder, without a name when `sinNombre` and the system
// can make one: then a program killed halfway leaves nothing behind.
// Otherwise it gets its temporary name at once. Either way it is locked for
// as long as this program has it open, so that the next run, which removes
// what a killed one left, never takes it for left behind.
std::error_code CrearTemporal(const Destino& destino, bool sinNombre, Temporal& temporal) {
    const int carpeta = destino.carpeta.Numero();
    if (sinNombre) {
        temporal.archivo =
            Descriptor(::openat(carpeta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (temporal.archivo.Abierto()) {
            ::flock(temporal.archivo.Numero(), LOCK_EX | LOCK_NB);
            return {};
        }
    }
    for (int intento = 0; intento < 100; ++intento) {
        std::string propuesto = NombreTemporal(destino.nombre, kNombreMaximo);
        temporal.archivo =
            Descriptor(::openat(carpeta, propuesto.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (temporal.archivo.Abierto()) {
            ::flock(temporal.archivo.Numero(), LOCK_EX | LOCK_NB);
            temporal.nombre = std::move(propuesto);
            return {};
        }
        if (errno != EEXIST) {
            return ErrorDelSistema(errno);
        }
    }
    return ErrorDelSistema(EEXIST);
}

// Gives the file without a name its temporary name, right before the rename.
std::error_code Nombrar(const Destino& destino, const LlamadasDeReemplazo& llamadas,
                        Temporal& temporal) {
    for (int intento = 0; intento < 100; ++intento) {
        std::string propuesto = NombreTemporal(destino.nombre, kNombreMaximo);
        if (llamadas.enlazar(temporal.archivo.Numero(), destino.carpeta.Numero(),
                             propuesto.c_str()) == 0) {
            temporal.nombre = std::move(propuesto);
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

// The mode last: changing the owner clears setuid and setgid, and putting
// or taking away an access list changes the permission bits.
std::error_code ConservarModo(const Descriptor& nuevo, const EstadoArchivo& leido) {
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

bool EstaEn(const std::vector<char>& nombres, std::string_view nombre) {
    for (std::size_t i = 0; i < nombres.size();
         i += std::char_traits<char>::length(&nombres[i]) + 1) {
        if (nombre == &nombres[i]) {
            return true;
        }
    }
    return false;
}

// What the new file got from its folder and the old one had not (an access
// list from the folder's default one, which would give others the file),
// taken away. A security label the system puts on every new file may stay.
std::error_code QuitarAtributosAjenos(const std::vector<char>& delOriginal,
                                      const Descriptor& nuevo) {
    std::vector<char> nombres;
    if (const std::error_code error = ListaDeAtributos(nuevo.Numero(), nombres)) {
        return error;
    }
    for (std::size_t i = 0; i < nombres.size();
         i += std::char_traits<char>::length(&nombres[i]) + 1) {
        const std::string_view nombre = &nombres[i];
        if (EstaEn(delOriginal, nombre) || ::fremovexattr(nuevo.Numero(), nombre.data()) == 0 ||
            nombre.starts_with("security.")) {
            continue;
        }
        return ErrorDeArchivo::AtributosNoConservados;
    }
    return {};
}

// Exactly the extended attributes of the old file, the ACLs among them, on
// the new one; an attribute the new file already holds with the same value
// (a security label the system gives every file) needs no copy.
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
    return QuitarAtributosAjenos(nombres, nuevo);
}

std::error_code ComprobarDestino(const Destino& destino, const EstadoArchivo& leido) {
    const int carpeta = destino.carpeta.Numero();
    const char* nombre = destino.nombre.c_str();
    struct stat st {};
    if (::fstatat(carpeta, nombre, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return ComoDesaparecido(errno);
    }
    const EstadoArchivo ahora = EstadoDeStat(st);
    if (ahora.tipo == TipoDeArchivo::Carpeta) {
        return ErrorDeArchivo::Carpeta;
    }
    if (ahora.tipo != TipoDeArchivo::Regular || ahora.identidad != leido.identidad) {
        return ErrorDeArchivo::CambioAlFormatear;
    }
    // Read-only as Visual Basic users know it: no write bit at all. Putting a
    // new file in its place would otherwise get past it.
    if ((ahora.modo & 0222) == 0 || ::faccessat(carpeta, nombre, W_OK, AT_EACCESS) != 0) {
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

// Through the file's entry in /proc, which not every system mounts.
int Enlazar(int descriptor, int carpeta, const char* nombre) {
    const std::string enlace = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, enlace.c_str(), carpeta, nombre, AT_SYMLINK_FOLLOW);
}

// The new bytes in the temporary file, with the old file's owner, group,
// mode and attributes, on the disk; and the file to replace still the one
// that was read.
std::error_code EscribirTemporal(const Destino& destino, const Descriptor& original,
                                 const EstadoArchivo& leido,
                                 std::initializer_list<std::string_view> partes,
                                 const LlamadasDeReemplazo& llamadas, const Temporal& temporal) {
    for (const std::string_view parte : partes) {
        if (const std::error_code error = EscribirTodo(temporal.archivo, parte)) {
            return error;
        }
    }
    // Where the system does not let the owner be kept (a file of another
    // user), what the new file got instead is what tells.
    [[maybe_unused]] const int dueno =
        ::fchown(temporal.archivo.Numero(), leido.dueno, leido.grupo);
    if (const std::error_code error = ConservarAtributos(original, temporal.archivo)) {
        return error;
    }
    if (const std::error_code error = ConservarModo(temporal.archivo, leido)) {
        return error;
    }
    // The bytes must be on the disk before the new file takes the old
    // one's place: some file systems report a full disk only here, and the
    // rename would otherwise put a file with a hole where the user's was.
    if (llamadas.sincronizar(temporal.archivo.Numero()) != 0 && errno != EINVAL &&
        errno != ENOTSUP) {
        return ErrorDelSistema(errno);
    }
    return ComprobarDestino(destino, leido);
}

// The temporary file written and named. Where the file without a name
// cannot get one (a system without /proc), the bytes go again to a file
// named from the start.
std::error_code EscribirYNombrar(const Destino& destino, const Descriptor& original,
                                 const EstadoArchivo& leido,
                                 std::initializer_list<std::string_view> partes,
                                 const LlamadasDeReemplazo& llamadas, Temporal& temporal) {
    if (const std::error_code error = CrearTemporal(destino, true, temporal)) {
        return error;
    }
    if (const std::error_code error =
            EscribirTemporal(destino, original, leido, partes, llamadas, temporal)) {
        return error;
    }
    if (!temporal.nombre.empty() || !Nombrar(destino, llamadas, temporal)) {
        return {};
    }
    if (const std::error_code error = CrearTemporal(destino, false, temporal)) {
        return error;
    }
    return EscribirTemporal(destino, original, leido, partes, llamadas, temporal);
}

int Intercambiar(int carpeta, const char* uno, int carpetaOtro, const char* otro) {
    return ::renameat2(carpeta, uno, carpetaOtro, otro, RENAME_EXCHANGE);
}

// The file at `nombre` is the one that was read, as it was read: no program
// wrote to it, nor put another in its place, since.
bool ComoSeLeyo(const Destino& destino, const std::string& nombre, const EstadoArchivo& leido) {
    struct stat st {};
    if (::fstatat(destino.carpeta.Numero(), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    const EstadoArchivo ahora = EstadoDeStat(st);
    return ahora.tipo == TipoDeArchivo::Regular && ahora.identidad == leido.identidad;
}

bool EsElTemporal(const Destino& destino, const Temporal& temporal) {
    struct stat nombrado {};
    struct stat abierto {};
    return ::fstatat(destino.carpeta.Numero(), temporal.nombre.c_str(), &nombrado,
                     AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(temporal.archivo.Numero(), &abierto) == 0 && nombrado.st_dev == abierto.st_dev &&
           nombrado.st_ino == abierto.st_ino;
}

// Whether another program holds the file open to write to it, so that what
// it writes would go to a file no name reaches any more: the system grants a
// read lease only on a file nobody has open for writing, and once granted no
// program can open it for writing unnoticed. False where no lease can be
// had (a file system without them, a file of another user for an ordinary
// user): the checks of its identity are then all there is. `arrendado`
// tells whether the lease was taken, to be given up.
bool AbiertoParaEscribir(const Descriptor& original, bool& arrendado) {
    arrendado = ::fcntl(original.Numero(), F_SETLEASE, F_RDLCK) == 0;
    return !arrendado && errno == EAGAIN;
}

// Puts the new file in the old one's place. The names are exchanged in one
// step, so that the old file, then under the temporary name, can be checked
// once nobody can reach it by its name any more: a program that wrote to it,
// holds it open to write to it or saved another in its place at the last
// moment gets its file back in its place, and the answer says why. Where
// the file system cannot exchange names, a rename is all there is, after the
// checks made before it. `temporal.nombre` is left naming what is to be
// removed: nothing once the old file is gone, the new one when it was put
// back.
std::error_code Colocar(const Destino& destino, const Descriptor& original,
                        const EstadoArchivo& leido, const LlamadasDeReemplazo& llamadas,
                        Temporal& temporal) {
    const int carpeta = destino.carpeta.Numero();
    const char* nombre = destino.nombre.c_str();
    if (llamadas.intercambiar == nullptr ||
        llamadas.intercambiar(carpeta, temporal.nombre.c_str(), carpeta, nombre) != 0) {
        if (llamadas.intercambiar != nullptr && errno != EINVAL && errno != ENOSYS &&
            errno != ENOTSUP) {
            return ErrorDelSistema(errno);
        }
        if (llamadas.renombrar(carpeta, temporal.nombre.c_str(), carpeta, nombre) != 0) {
            return ErrorDelSistema(errno);
        }
        temporal.nombre.clear();
        return {};
    }
    bool arrendado = false;
    const bool abierto = AbiertoParaEscribir(original, arrendado);
    const bool intacto = !abierto && ComoSeLeyo(destino, temporal.nombre, leido);
    if (intacto) {
        ::unlinkat(carpeta, temporal.nombre.c_str(), 0);
        temporal.nombre.clear();
    }
    if (arrendado) {
        ::fcntl(original.Numero(), F_SETLEASE, F_UNLCK);
    }
    if (intacto) {
        return {};
    }
    // Back in its place: by a second exchange, or, should a name be gone
    // meanwhile, by a rename. The changed file is never removed.
    if (llamadas.intercambiar(carpeta, temporal.nombre.c_str(), carpeta, nombre) != 0 &&
        llamadas.renombrar(carpeta, temporal.nombre.c_str(), carpeta, nombre) != 0) {
        temporal.nombre.clear();
    } else if (!EsElTemporal(destino, temporal)) {
        temporal.nombre.clear();
    }
    return abierto ? ErrorDeArchivo::AbiertoParaEscribir : ErrorDeArchivo::CambioAlFormatear;
}

}  // namespace

const LlamadasDeReemplazo& LlamadasDelSistema() noexcept {
    static constexpr LlamadasDeReemplazo kSistema{&Sincronizar, &Renombrar, &Enlazar,
                                                  &Intercambiar};
    return kSistema;
}

std::error_code ReemplazarArchivo(const std::string& ruta, const Descriptor& original,
                                  const EstadoArchivo& leido,
                                  std::initializer_list<std::string_view> partes,
                                  const LlamadasDeReemplazo& llamadas) {
    Destino destino;
    if (const std::error_code error = Resolver(ruta, destino)) {
        return error;
    }
    if (const std::error_code error = ComprobarDestino(destino, leido)) {
        return error;
    }
    Temporal temporal;
    std::error_code error = EscribirYNombrar(destino, original, leido, partes, llamadas, temporal);
    if (!error) {
        error = Colocar(destino, original, leido, llamadas, temporal);
    }
    if (!temporal.nombre.empty()) {
        ::unlinkat(destino.carpeta.Numero(), temporal.nombre.c_str(), 0);
    }
    return error;
}

}  // namespace sangrix::plataforma
