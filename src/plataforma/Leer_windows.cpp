#include "Leer.h"

#include <fcntl.h>

#include <algorithm>
#include <climits>

#include "Windows.h"

namespace sangrix::plataforma {

using windows::Ancha;
using windows::UltimoError;

std::size_t LargoMaximoDeRuta() noexcept {
    return MAX_PATH - 1;
}

std::error_code EstadoDeRuta(const std::string& ruta, EstadoArchivo& estado) {
    const HANDLE manejador = windows::AbrirParaConsultar(Ancha(ruta));
    if (manejador == INVALID_HANDLE_VALUE) {
        return UltimoError();
    }
    const std::error_code error = windows::EstadoDeManejador(manejador, estado);
    ::CloseHandle(manejador);
    return error;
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
    const HANDLE manejador = ::CreateFileW(Ancha(ruta).c_str(), GENERIC_READ,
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
