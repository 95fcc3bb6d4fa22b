#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ListarArchivos.h"
#include "Mensajero.h"
#include "Opciones.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

struct ResultadoArchivo {
    Estado estado = Estado::Fallido;
    std::string salida;         // for standard output: the diff in --diff, the text with --stdout
    std::vector<Aviso> avisos;  // why it was refused or failed
    std::size_t primeraLinea = 0;  // PorFormatear, when asked for: the first line that changes
};

// Formats one file in `modo` (EnSitio, Comprobar or Diferencias) with the
// rules of the window's run: the file is written only when the engine allows
// it, through the run's own write-back, whole or not at all; a file that does
// not balance or fails is left as it was. A file that is already formatted is
// not written again. With `conLinea`, a file that would change tells its
// first changed line. Touches nothing shared, so files may be formatted at
// once on several threads. Never throws.
ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config, bool conLinea = false);

// The same for a text that is no file (standard input), named `nombre` in
// messages: with EnSitio or Stdout, `salida` holds the bytes the file would
// hold once formatted in place; a text that is refused or fails comes back
// unchanged.
ResultadoArchivo ProcesarTexto(std::string_view original, const std::string& nombre, Modo modo,
                               const ConfigIndentacion& config);

// The name of a diff's two headers for the file at `ruta`, as diff -u
// writes it: the path (relative to the current folder when it lies below
// it, quoted when it must be), a tab and the file's modification time; for
// standard input, `nombre` and the tab alone.
std::string CabeceraDeDiferencia(const std::string& ruta);
std::string CabeceraDeEntrada(const std::string& nombre);

}  // namespace sangrix::cli
