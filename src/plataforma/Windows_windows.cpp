#include "Windows.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>

namespace sangrix::plataforma::windows {

namespace {

// FILETIME counts 100 ns since 1601; the rest of the program, ns since 1970.
constexpr std::int64_t kDe1601A1970 = 116'444'736'000'000'000;

std::int64_t Nanosegundos(const FILETIME& tiempo) {
    const std::int64_t intervalos =
        (static_cast<std::int64_t>(tiempo.dwHighDateTime) << 32) | tiempo.dwLowDateTime;
    return (intervalos - kDe1601A1970) * 100;
}

}  // namespace

std::wstring Ancha(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int largo =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring ancha(static_cast<std::size_t>(largo), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), ancha.data(),
                          largo);
    return ancha;
}

std::string Utf8(const std::wstring& ancha) {
    if (ancha.empty()) {
        return {};
    }
    const int largo = ::WideCharToMultiByte(
        CP_UTF8, 0, ancha.data(), static_cast<int>(ancha.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(largo), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, ancha.data(), static_cast<int>(ancha.size()), utf8.data(),
                          largo, nullptr, nullptr);
    return utf8;
}

std::wstring RutaAncha(const std::string& utf8) {
    std::wstring ancha = Ancha(utf8);
    constexpr std::wstring_view kLarga = L"\\\\?\\";
    constexpr std::wstring_view kDispositivo = L"\\\\.\\";
    if (ancha.empty() || ancha.starts_with(kLarga) || ancha.starts_with(kDispositivo)) {
        return ancha;
    }
    // A short path may stand for a long one from the current folder.
    std::wstring completa(::GetFullPathNameW(ancha.c_str(), 0, nullptr, nullptr), L'\0');
    if (completa.empty()) {
        return ancha;
    }
    completa.resize(::GetFullPathNameW(ancha.c_str(), static_cast<DWORD>(completa.size()),
                                       completa.data(), nullptr));
    // A folder's own limit is 12 less, room for a short file name in it.
    if (completa.size() < MAX_PATH - 12) {
        return ancha;
    }
    if (completa.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + completa.substr(2);
    }
    return std::wstring(kLarga) + completa;
}

int ErrnoDe(DWORD error) noexcept {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return EACCES;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
            return EBUSY;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return ENAMETOOLONG;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return ENOTSUP;
        default:
            return EIO;
    }
}

HANDLE Manejador(const Descriptor& archivo) noexcept {
    if (!archivo.Abierto()) {
        return INVALID_HANDLE_VALUE;
    }
    return reinterpret_cast<HANDLE>(::_get_osfhandle(archivo.Numero()));
}

std::error_code Adoptar(HANDLE manejador, int modo, Descriptor& archivo) {
    const int numero = ::_open_osfhandle(reinterpret_cast<intptr_t>(manejador), modo | _O_BINARY);
    if (numero < 0) {
        ::CloseHandle(manejador);
        return ErrorDelSistema(EMFILE);
    }
    archivo = Descriptor(numero);
    return {};
}

TipoDeArchivo TipoDeAtributos(DWORD atributos) noexcept {
    if ((atributos & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return TipoDeArchivo::Carpeta;
    }
    if ((atributos & FILE_ATTRIBUTE_DEVICE) != 0) {
        return TipoDeArchivo::Dispositivo;
    }
    return TipoDeArchivo::Regular;
}

std::error_code EstadoDeManejador(HANDLE manejador, EstadoArchivo& estado) {
    estado = EstadoArchivo{};
    switch (::GetFileType(manejador)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_CHAR:
            estado.tipo = TipoDeArchivo::Dispositivo;
            return {};
        case FILE_TYPE_PIPE:
            estado.tipo = TipoDeArchivo::Fifo;
            return {};
        default:
            estado.tipo = TipoDeArchivo::Otro;
            return {};
    }
    BY_HANDLE_FILE_INFORMATION informacion{};
    if (!::GetFileInformationByHandle(manejador, &informacion)) {
        return UltimoError();
    }
    const DWORD atributos = informacion.dwFileAttributes;
    estado.tipo = TipoDeAtributos(atributos);
    estado.identidad.dispositivo = informacion.dwVolumeSerialNumber;
    estado.identidad.nodo =
        (static_cast<std::uint64_t>(informacion.nFileIndexHigh) << 32) | informacion.nFileIndexLow;
    estado.identidad.tamano = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(informacion.nFileSizeHigh) << 32) | informacion.nFileSizeLow);
    estado.identidad.modificado = Nanosegundos(informacion.ftLastWriteTime);
    // The read-only attribute is the only write permission a file has here.
    estado.modo = (atributos & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    estado.enlaces = informacion.nNumberOfLinks;
    return {};
}

HANDLE AbrirParaConsultar(const std::wstring& ruta) noexcept {
    // Backup semantics open folders too, to tell them from files.
    return ::CreateFileW(ruta.c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace sangrix::plataforma::windows
