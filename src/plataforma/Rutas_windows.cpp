#include "Rutas.h"

#include <cerrno>

#include "Windows.h"

namespace sangrix::plataforma {

using windows::UltimoError;
using windows::Utf8;

namespace {

// "\\?\C:\x" is "C:\x", "\\?\UNC\server\share\x" is "\\server\share\x": the
// forms every other call of the program takes.
std::wstring SinPrefijo(std::wstring ruta) {
    constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\";
    constexpr std::wstring_view kLarga = L"\\\\?\\";
    if (ruta.starts_with(kUnc)) {
        return L"\\\\" + ruta.substr(kUnc.size());
    }
    if (ruta.starts_with(kLarga)) {
        return ruta.substr(kLarga.size());
    }
    return ruta;
}

}  // namespace

// The path made absolute as written, its links left as they are.
std::error_code RutaCompleta(const std::string& ruta, std::string& completa) {
    const std::wstring ancha = windows::RutaAncha(ruta);
    std::wstring llena(::GetFullPathNameW(ancha.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD largo = llena.empty()
                            ? 0
                            : ::GetFullPathNameW(ancha.c_str(), static_cast<DWORD>(llena.size()),
                                                 llena.data(), nullptr);
    if (largo == 0) {
        return UltimoError();
    }
    llena.resize(largo);
    completa = Utf8(SinPrefijo(std::move(llena)));
    return {};
}

// Opening the path follows its symbolic links and junctions; the system
// then names the file it reached. Where it cannot name it (Wine, past
// MAX_PATH), a path that is no link itself is taken as written: its own
// target, in a folder the same whatever junction leads to it.
std::error_code RutaReal(const std::string& ruta, std::string& real) {
    const HANDLE manejador = windows::AbrirParaConsultar(windows::RutaAncha(ruta));
    if (manejador == INVALID_HANDLE_VALUE) {
        return UltimoError();
    }
    constexpr DWORD kForma = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    std::wstring final(::GetFinalPathNameByHandleW(manejador, nullptr, 0, kForma), L'\0');
    const DWORD largo = final.empty()
                            ? 0
                            : ::GetFinalPathNameByHandleW(manejador, final.data(),
                                                          static_cast<DWORD>(final.size()), kForma);
    const std::error_code error =
        largo == 0 || largo >= final.size() ? UltimoError() : std::error_code();
    ::CloseHandle(manejador);
    if (error) {
        return EsEnlace(ruta) ? error : RutaCompleta(ruta, real);
    }
    final.resize(largo);
    real = Utf8(SinPrefijo(std::move(final)));
    return {};
}

bool EsEnlace(const std::string& ruta) noexcept {
    const DWORD atributos = ::GetFileAttributesW(windows::RutaAncha(ruta).c_str());
    return atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::error_code CarpetaActual(std::string& ruta) {
    std::wstring actual(::GetCurrentDirectoryW(0, nullptr), L'\0');
    const DWORD largo =
        actual.empty() ? 0
                       : ::GetCurrentDirectoryW(static_cast<DWORD>(actual.size()), actual.data());
    if (largo == 0) {
        return UltimoError();
    }
    actual.resize(largo);
    ruta = Utf8(actual);
    return {};
}

}  // namespace sangrix::plataforma
