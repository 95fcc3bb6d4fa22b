#include "Leer.h"

#include <fcntl.h>

#include <algorithm>
#include <climits>

#include "Windows.h"

namespace sangrix::plataforma {

using windows::UltimoError;

// What a "\\?\" path holds: 32,767 UTF-16 units with the prefix and the
// final NUL. Each unit is at least one byte of UTF-8, so a path within this
// many bytes always fits.
std::size_t LargoMaximoDeRuta() noexcept {
    return 32'767 - 4 - 1;
}

std::error_code EstadoDeRuta(const std::string& ruta, EstadoArchivo& estado) {
    const HANDLE manejador = windows::AbrirParaConsultar(windows::RutaAncha(ruta));
    if (manejador == INVALID_HANDLE_VALUE) {
        return UltimoError();
    }
    const std::error_code error = windows::EstadoDeManejador(manejador, estado);
    ::CloseHandle(manejador);
    return error;
}

// The attributes alone tell a file from a folder, without a handle, which
// costs far more; a link or a junction is opened to tell where it leads.
std::error_code TipoDeRuta(const std::string& ruta, TipoDeArchivo& tipo, bool* enlace) {
    WIN32_FILE_ATTRIBUTE_DATA datos{};
    if (!::GetFileAttributesExW(windows::RutaAncha(ruta).c_str(), GetFileExInfoStandard, &datos)) {
        return UltimoError();
    }
    const bool reparse = (datos.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (enlace != nullptr) {
        *enlace = reparse;
    }
    if (reparse) {
        EstadoArchivo estado;
        const std::error_code error = EstadoDeRuta(ruta, estado);
        tipo = estado.tipo;
        return error;
    }
    tipo = windows::TipoDeAtributos(datos.dwFileAttributes);
    return {};
}

std::error_code EstadoDe(const Descriptor& archivo, EstadoArchivo& estado) {
    const HANDLE manejador = windows::Manejador(archivo);
    if (manejador == INVALID_HANDLE_VALUE) {
        return ErrorDelSistema(EBADF);
    }
    return windows::EstadoDeManejador(manejador, estado);
}

std::error_code AbrirArchivoRegularVisto(const std::string& ruta, Descriptor& archivo,
                                         EstadoArchivo& estado) {
    // A device may act on being opened; what is not a file is not opened.
    if (const std::error_code error = ComoArchivoRegular(estado.tipo)) {
        return error;
    }
    // Others may go on reading, writing and even replacing it meanwhile:
    // the replacement itself checks that the file is still the one read.
    const HANDLE manejador = ::CreateFileW(windows::RutaAncha(ruta).c_str(), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (manejador == INVALID_HANDLE_VALUE) {
        return UltimoError();
    }
    Descriptor abierto;
    if (const std::error_code error = windows::Adoptar(manejador, _O_RDONLY, abierto)) {
        return error;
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

// Straight from the handle: no text mode ever turns CR LF into LF or stops
// at a Ctrl+Z.
std::error_code LeerBloque(const Descriptor& archivo, char* destino, std::size_t cuantos,
                           std::size_t& leidos) {
    DWORD n = 0;
    const auto pedidos = static_cast<DWORD>(std::min<std::size_t>(cuantos, INT_MAX));
    if (!::ReadFile(windows::Manejador(archivo), destino, pedidos, &n, nullptr)) {
        if (::GetLastError() == ERROR_BROKEN_PIPE) {
            leidos = 0;
            return {};
        }
        return UltimoError();
    }
    leidos = n;
    return {};
}

}  // namespace sangrix::plataforma
