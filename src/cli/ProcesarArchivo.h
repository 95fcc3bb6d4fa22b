#pragma once

#include <string>
#include <string_view>

#include "ListarArchivos.h"
#include "Opciones.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

enum class Estado {
    Escrito,       // rewritten in place
    PorFormatear,  // would change (--check, --diff)
    YaFormateado,  // already as Sangrix writes it; left alone
    NoCuadra,      // the engine refused it; left byte for byte
    Omitido,       // found in a folder but no Visual Basic code; passed over
    Fallido,       // could not be read, formatted or written
};

struct ResultadoArchivo {
    Estado estado = Estado::Fallido;
    std::string salida;    // for standard output: the diff in --diff, the text with --stdout
    std::string mensajes;  // for standard error: the refusal's reason, failures
};

// Formats one file in `modo` (EnSitio, Comprobar or Diferencias) with the
// rules of the window's run: the file is written only when the engine allows
// it, through the run's own write-back, whole or not at all; a file that does
// not balance or fails is left as it was. A file that is already formatted is
// not written again. Touches nothing shared, so files may be formatted at
// once on several threads. Never throws.
ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config);

// The same for a text that is no file (standard input), named `nombre` in
// messages: with EnSitio or Stdout, `salida` holds the bytes the file would
// hold once formatted in place; a text that is refused comes back unchanged.
ResultadoArchivo ProcesarTexto(std::string_view original, const std::string& nombre, Modo modo,
                               const ConfigIndentacion& config);

}  // namespace sangrix::cli
