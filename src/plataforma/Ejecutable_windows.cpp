#include "Ejecutable.h"

#include "Windows.h"

namespace sangrix::plataforma {

// The module's name, in a buffer that grows while the system cuts it short.
std::string RutaDelEjecutable() {
    std::wstring ruta(MAX_PATH, L'\0');
    for (;;) {
        const DWORD largo =
            ::GetModuleFileNameW(nullptr, ruta.data(), static_cast<DWORD>(ruta.size()));
        if (largo == 0) {
            return {};
        }
        if (largo < ruta.size()) {
            ruta.resize(largo);
            break;
        }
        ruta.resize(ruta.size() * 2);
    }
    // A long path comes back in the "\\?\" form, which no message shows.
    constexpr std::wstring_view kLarga = L"\\\\?\\";
    if (ruta.starts_with(kLarga)) {
        ruta.erase(0, kLarga.size());
    }
    return windows::Utf8(ruta);
}

}  // namespace sangrix::plataforma
