#pragma once

// What the Windows files of this folder share: paths and errors as the rest
// of the program has them.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "plataforma/Descriptor.h"
#include "plataforma/Leer.h"

namespace sangrix::plataforma::windows {

// Paths travel as UTF-8 through the program; the system takes them as
// UTF-16, so that no name outside the ANSI code page is lost.
std::wstring Ancha(const std::string& utf8);
std::string Utf8(const std::wstring& ancha);

// A path as the system's calls take it, however long: one that passes the
// old limit of MAX_PATH characters goes whole (absolute, in the "\\?\" form),
// so that it works whatever the machine's long-path policy; a shorter one
// goes as it is.
std::wstring RutaAncha(const std::string& utf8);

// The errno value closest to a Windows error, so that every message of the
// program tells it as it would on any other system.
int ErrnoDe(DWORD error) noexcept;

inline std::error_code UltimoError() noexcept {
    return ErrorDelSistema(ErrnoDe(::GetLastError()));
}

// The handle under a descriptor, INVALID_HANDLE_VALUE for none.
HANDLE Manejador(const Descriptor& archivo) noexcept;

// A descriptor that owns `manejador` (closed with it), or an error when the
// C runtime takes no more.
std::error_code Adoptar(HANDLE manejador, int modo, Descriptor& archivo);

// What a file's attributes say it is: a folder, a device or a file.
TipoDeArchivo TipoDeAtributos(DWORD atributos) noexcept;

// The state of an open file, folder or device.
std::error_code EstadoDeManejador(HANDLE manejador, EstadoArchivo& estado);

// Opens `ruta` only to ask about it: no read, no write, so that no program
// holding it open can deny it.
HANDLE AbrirParaConsultar(const std::wstring& ruta) noexcept;

}  // namespace sangrix::plataforma::windows
