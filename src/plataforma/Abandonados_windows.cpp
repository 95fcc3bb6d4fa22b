#include "Abandonados.h"

#include "Reemplazar.h"
#include "Windows.h"

namespace sangrix::plataforma {

namespace {

// FILETIME counts 100 ns.
constexpr ULONGLONG kEdadDeUnAbandonado = 60ULL * 10'000'000ULL;

ULONGLONG Intervalos(const FILETIME& tiempo) {
    return (static_cast<ULONGLONG>(tiempo.dwHighDateTime) << 32) | tiempo.dwLowDateTime;
}

}  // namespace

// A file another program holds open cannot be opened without sharing: the
// write-back's own is then left. One opened so is removed as it is closed.
std::size_t BorrarTemporalesAbandonados(const std::string& carpeta) {
    const std::wstring base = windows::RutaAncha(carpeta) + L"\\";
    WIN32_FIND_DATAW datos{};
    const HANDLE busqueda = ::FindFirstFileW((base + L"*").c_str(), &datos);
    if (busqueda == INVALID_HANDLE_VALUE) {
        return 0;
    }
    FILETIME ahora{};
    ::GetSystemTimeAsFileTime(&ahora);
    std::size_t borrados = 0;
    do {
        const bool temporal = EsNombreTemporal(windows::Utf8(datos.cFileName)) &&
                              (datos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                              (datos.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
        if (!temporal ||
            Intervalos(ahora) - Intervalos(datos.ftLastWriteTime) < kEdadDeUnAbandonado) {
            continue;
        }
        const HANDLE archivo =
            ::CreateFileW((base + datos.cFileName).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                          FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (archivo != INVALID_HANDLE_VALUE) {
            ::CloseHandle(archivo);
            ++borrados;
        }
    } while (::FindNextFileW(busqueda, &datos));
    ::FindClose(busqueda);
    return borrados;
}

}  // namespace sangrix::plataforma
