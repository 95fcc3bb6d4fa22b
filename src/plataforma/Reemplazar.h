#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "plataforma/Descriptor.h"
#include "plataforma/Leer.h"

namespace sangrix::plataforma {

// The calls whose order keeps a replacement safe, so that a test can watch
// them or make one fail; everything else goes straight to the system.
struct LlamadasDeReemplazo {
    int (*sincronizar)(int descriptor);
    int (*renombrar)(int carpeta, const char* desde, int carpetaDestino, const char* hacia);
    // Gives the open file without a name the name `nombre` in `carpeta`.
    int (*enlazar)(int descriptor, int carpeta, const char* nombre);
    // Exchanges two names in one step; fails with EINVAL where the file
    // system cannot. None where the system has no such call.
    int (*intercambiar)(int carpeta, const char* uno, int carpetaOtro, const char* otro);
};

const LlamadasDeReemplazo& LlamadasDelSistema() noexcept;

// The prefix and the end of the temporary file's name, ".NAME.sangrix-XXXXXX",
// so that nothing ever takes one for a member.
inline constexpr std::string_view kFinTemporal = ".sangrix-";

// True for a name the replacement gives its temporary files.
bool EsNombreTemporal(std::string_view nombre) noexcept;

// Puts `partes` in place of the regular file `ruta`, whole or not at all:
// they go to a temporary file beside it, which gets the old file's owner,
// group, exact mode and exactly its extended attributes (ACLs included: none
// that the folder's default access list would give a new file), is put on
// the disk and then renamed over it. `leido` is the state of the file as it was
// read, through `original` (still open); when `ruta` no longer names that
// same file in that same state just before the rename, nothing is changed and
// the answer is CambioAlFormatear, or Desaparecido when it is gone. Where the
// system exchanges two names in one step, the old file is checked once more
// after the exchange, and put back in its place when it changed at the last
// moment (CambioAlFormatear too). A symbolic link gets its target rewritten.
// A file with more than one hard link, with no write bit, or whose metadata
// the new file cannot take, is refused. On any failure the temporary file is
// removed and the old file stays as it was.
std::error_code ReemplazarArchivo(const std::string& ruta, const Descriptor& original,
                                  const EstadoArchivo& leido,
                                  std::initializer_list<std::string_view> partes,
                                  const LlamadasDeReemplazo& llamadas = LlamadasDelSistema());

}  // namespace sangrix::plataforma
