#include "Reemplazar.h"

#include <fcntl.h>

#include <cerrno>

#include "NombreTemporal.h"
#include "Rutas.h"
#include "Windows.h"

namespace sangrix::plataforma {

namespace {

using windows::Ancha;
using windows::UltimoError;
using windows::Utf8;

constexpr std::size_t kNombreMaximo = 255;

struct Destino {
    std::string carpeta;  // with its separator at the end
    std::string nombre;
};

// The file at the end of the path's links and junctions, as the same rule
// is kept everywhere: a link gets its target rewritten, never replaced by a
// file of its own.
std::error_code Resolver(const std::string& ruta, Destino& destino) {
    std::string real;
    if (const std::error_code error = RutaReal(ruta, real)) {
        return error == std::errc::no_such_file_or_directory
                   ? std::error_code(ErrorDeArchivo::Desaparecido)
                   : error;
    }
    const std::size_t barra = real.find_last_of("\\/");
    if (barra == std::string::npos) {
        return ErrorDelSistema(ENOENT);
    }
    destino.carpeta = real.substr(0, barra + 1);
    destino.nombre = real.substr(barra + 1);
    return {};
}

std::error_code CrearTemporal(const Destino& destino, std::string& temporal, Descriptor& archivo) {
    for (int intento = 0; intento < 100; ++intento) {
        const std::string propuesto =
            destino.carpeta + NombreTemporal(destino.nombre, kNombreMaximo);
        const HANDLE manejador = ::CreateFileW(windows::RutaAncha(propuesto).c_str(), GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (manejador != INVALID_HANDLE_VALUE) {
            temporal = propuesto;
            return windows::Adoptar(manejador, _O_WRONLY, archivo);
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return UltimoError();
        }
    }
    return ErrorDelSistema(EEXIST);
}

std::error_code EscribirTodo(const Descriptor& archivo, std::string_view bytes) {
    const HANDLE manejador = windows::Manejador(archivo);
    while (!bytes.empty()) {
        const auto pedidos = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD escritos = 0;
        if (!::WriteFile(manejador, bytes.data(), pedidos, &escritos, nullptr)) {
            return UltimoError();
        }
        bytes.remove_prefix(escritos);
    }
    return {};
}

std::error_code ComprobarDestino(const std::string& ruta, const EstadoArchivo& leido) {
    EstadoArchivo ahora;
    if (const std::error_code error = EstadoDeRuta(ruta, ahora)) {
        return error;
    }
    if (ahora.tipo == TipoDeArchivo::Carpeta) {
        return ErrorDeArchivo::Carpeta;
    }
    if (ahora.tipo != TipoDeArchivo::Regular || ahora.identidad != leido.identidad) {
        return ErrorDeArchivo::CambioAlFormatear;
    }
    // The read-only attribute, as Visual Basic users know it: replacing the
    // file would otherwise get past it.
    if ((ahora.modo & 0222) == 0) {
        return ErrorDeArchivo::SoloLectura;
    }
    if (ahora.enlaces > 1) {
        return ErrorDeArchivo::VariosEnlaces;
    }
    return {};
}

int FallarCon(DWORD error) {
    errno = windows::ErrnoDe(error);
    return -1;
}

int Sincronizar(int descriptor) {
    const HANDLE manejador = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    return ::FlushFileBuffers(manejador) ? 0 : FallarCon(::GetLastError());
}

// The replaced file keeps its security, attributes and creation time. A
// program that holds it open without letting others delete it (as an editor
// may) makes this fail with the old file untouched.
int Renombrar(int, const char* desde, int, const char* hacia) {
    const std::wstring nuevo = windows::RutaAncha(desde);
    const std::wstring viejo = windows::RutaAncha(hacia);
    if (::GetFileAttributesW(viejo.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return ::MoveFileExW(nuevo.c_str(), viejo.c_str(), MOVEFILE_WRITE_THROUGH)
                   ? 0
                   : FallarCon(::GetLastError());
    }
    // Asked first, so that a busy file is left before the replacement makes
    // anything of its own beside it.
    const HANDLE prueba =
        ::CreateFileW(viejo.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (prueba == INVALID_HANDLE_VALUE) {
        return FallarCon(::GetLastError());
    }
    ::CloseHandle(prueba);
    if (::ReplaceFileW(viejo.c_str(), nuevo.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr)) {
        return 0;
    }
    const DWORD error = ::GetLastError();
    // The old file is gone already and the new one kept its temporary name:
    // it only has to take the old one's.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
        ::MoveFileExW(nuevo.c_str(), viejo.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    return FallarCon(error);
}

}  // namespace

const LlamadasDeReemplazo& LlamadasDelSistema() noexcept {
    static constexpr LlamadasDeReemplazo kSistema{&Sincronizar, &Renombrar};
    return kSistema;
}

// The folder is named by its path (Windows opens no folder to work in); the
// calls get -1 for it and whole paths. No owner, group or mode is kept:
// the replacement keeps the old file's security itself.
std::error_code ReemplazarArchivo(const std::string& ruta, const Descriptor&,
                                  const EstadoArchivo& leido,
                                  std::initializer_list<std::string_view> partes,
                                  const LlamadasDeReemplazo& llamadas) {
    Destino destino;
    if (const std::error_code error = Resolver(ruta, destino)) {
        return error;
    }
    const std::string completa = destino.carpeta + destino.nombre;
    if (const std::error_code error = ComprobarDestino(completa, leido)) {
        return error;
    }
    std::string temporal;
    Descriptor nuevo;
    if (const std::error_code error = CrearTemporal(destino, temporal, nuevo)) {
        return error;
    }
    const auto escribir = [&]() -> std::error_code {
        for (const std::string_view parte : partes) {
            if (const std::error_code error = EscribirTodo(nuevo, parte)) {
                return error;
            }
        }
        // On the disk before it takes the old file's place: a full disk may
        // show only here.
        if (llamadas.sincronizar(nuevo.Numero()) != 0 && errno != EINVAL && errno != ENOTSUP) {
            return ErrorDelSistema(errno);
        }
        if (const std::error_code error = ComprobarDestino(completa, leido)) {
            return error;
        }
        nuevo.Cerrar();
        if (llamadas.renombrar(-1, temporal.c_str(), -1, completa.c_str()) != 0) {
            return ErrorDelSistema(errno);
        }
        return {};
    };
    const std::error_code error = escribir();
    nuevo.Cerrar();
    if (error) {
        ::DeleteFileW(windows::RutaAncha(temporal).c_str());
    }
    return error;
}

}  // namespace sangrix::plataforma
