#include "Anexar.h"

#include "Windows.h"

namespace sangrix::plataforma {

std::error_code AnexarArchivo(const std::string& ruta, std::string_view bytes) {
    const std::wstring ancha = windows::RutaAncha(ruta);
    // Append-only access: every write lands at the end, whoever else appends.
    const HANDLE manejador =
        ::CreateFileW(ancha.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (manejador == INVALID_HANDLE_VALUE) {
        return windows::UltimoError();
    }
    EstadoArchivo estado;
    std::error_code error = windows::EstadoDeManejador(manejador, estado);
    if (!error) {
        error = ComoArchivoRegular(estado.tipo);
    }
    while (!error && !bytes.empty()) {
        const auto pedidos = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD escritos = 0;
        if (!::WriteFile(manejador, bytes.data(), pedidos, &escritos, nullptr)) {
            error = windows::UltimoError();
            // Cut back to the old size, through a handle that may.
            const HANDLE cortar =
                ::CreateFileW(ancha.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (cortar != INVALID_HANDLE_VALUE) {
                FILE_END_OF_FILE_INFO fin{};
                fin.EndOfFile.QuadPart = estado.identidad.tamano;
                ::SetFileInformationByHandle(cortar, FileEndOfFileInfo, &fin, sizeof fin);
                ::CloseHandle(cortar);
            }
            break;
        }
        bytes.remove_prefix(escritos);
    }
    ::CloseHandle(manejador);
    return error;
}

}  // namespace sangrix::plataforma
