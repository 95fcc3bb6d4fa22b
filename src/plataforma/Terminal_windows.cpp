#include "Terminal.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "Windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

namespace sangrix::plataforma {

bool ErrorEstandarEsTerminal() noexcept {
    return ::_isatty(::_fileno(stderr)) != 0;
}

std::vector<std::string> ArgumentosDelPrograma(int argc, char** argv) {
    int cuantos = 0;
    wchar_t** anchos = ::CommandLineToArgvW(::GetCommandLineW(), &cuantos);
    if (anchos == nullptr) {
        return {argv + 1, argv + argc};
    }
    std::vector<std::string> argumentos;
    for (int i = 1; i < cuantos; ++i) {
        const int largo =
            ::WideCharToMultiByte(CP_UTF8, 0, anchos[i], -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(largo > 0 ? largo - 1 : 0), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, anchos[i], -1, utf8.data(), largo, nullptr, nullptr);
        argumentos.push_back(std::move(utf8));
    }
    ::LocalFree(anchos);
    return argumentos;
}

namespace {

bool EstaDada(DWORD cual) {
    const HANDLE manejador = ::GetStdHandle(cual);
    return manejador != nullptr && manejador != INVALID_HANDLE_VALUE &&
           ::GetFileType(manejador) != FILE_TYPE_UNKNOWN;
}

}  // namespace

bool ConectarSalidaDeTexto() {
    if (EstaDada(STD_OUTPUT_HANDLE)) {
        return true;
    }
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;
    }
    // The C runtime bound no stream to the console the program started
    // without.
    if (std::freopen("CONOUT$", "w", stdout) == nullptr ||
        std::freopen("CONOUT$", "w", stderr) == nullptr) {
        return false;
    }
    PrepararConsola();
    return true;
}

void PrepararConsola() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace sangrix::plataforma
