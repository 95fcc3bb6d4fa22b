#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "EsTexto.h"
#include "engine/ConfigIndentacion.h"
#include "engine/FormatearTexto.h"
#include "errors/Fallo.h"
#include "plataforma/Reemplazar.h"
#include "run/Resguardo.h"

namespace sangrix {

// What the write-back did with one member file.
enum class Desenlace {
    Escrito,       // rewritten in place
    SinCambios,    // already as it would be written; left alone
    PorFormatear,  // would change, and was only checked
    Rechazado,     // the engine would not have its text written; left byte for byte
    Desaparecido,  // gone after it was read; not created again
    Fallido,       // could not be read, formatted or written; left as it was
};

struct ResultadoReescritura {
    Desenlace desenlace = Desenlace::Fallido;
    Veredicto veredicto;         // the engine's, for Rechazado
    std::optional<Fallo> fallo;  // Fallido and Desaparecido: why, naming the file
    bool alEscribir = false;     // the failure came when writing, after a good reading
    // Kept only when asked for: the bytes read and the engine's text of them.
    std::string original;
    TextoFormateado formateado;
};

// How the write-back goes about one file.
struct Reescritura {
    bool escribir = true;  // false: the file is only read and compared
    // The bytes read are kept whenever the file could be read, its
    // formatting too unless it failed.
    bool conservarTextos = false;
    // Called between the formatting and the writing; tests change the file
    // there, as another program might.
    std::function<void(const std::string& ruta)> antesDeEscribir;
    // The system calls of the replacement; tests make one fail.
    plataforma::LlamadasDeReemplazo llamadas = plataforma::LlamadasDelSistema();
    // Given the old bytes of each file before it is written, for undo; a
    // copy it cannot keep is a failure to write, and the file stays as it was.
    Resguardo* resguardo = nullptr;
};

// Reads the member file at `ruta`, formats it with `config` and, when the
// engine allows it and the file is not already formatted (Juzgar), writes
// it back whole or not at all,
// keeping its metadata; the file written is the one read, or nothing is
// written. Only a regular file of text is read: a folder, a pipe, a device,
// a file past the size limit or holding a NUL byte is refused before any of
// it is kept. Touches nothing shared: files may be rewritten at once on
// several threads. Never throws.
ResultadoReescritura ReescribirArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                       const Reescritura& como = {});

}  // namespace sangrix
