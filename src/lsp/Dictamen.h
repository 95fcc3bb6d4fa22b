#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "TextoDelMotor.h"
#include "engine/ConfigIndentacion.h"
#include "engine/Veredicto.h"

namespace sangrix::lsp {

// A stretch of a document, in the UTF-16 units of its text.
struct Tramo {
    qsizetype inicio = 0;
    qsizetype fin = 0;

    friend bool operator==(const Tramo&, const Tramo&) = default;
};

// Why a document is not formatted, and where.
struct Problema {
    Tramo tramo;
    QString mensaje;
    // The line that opened the block it concerns, when that is another line.
    std::optional<Tramo> bloque = std::nullopt;
};

// What formatting the whole document gives.
struct Dictamen {
    std::string bytes;  // the document's Windows-1252 bytes
    // The bytes sangrix-cli --stdout prints for them: the document itself
    // when it is formatted already. None when it is refused.
    std::optional<std::string> formateado;
    std::vector<Problema> problemas;  // why it is refused
};

// Formats the document `texto` with `config` as sangrix-cli --stdout formats
// a file: a text that cannot be the file of Visual Basic (a character outside
// Windows-1252, or NUL) and one the engine refuses get their reason at its
// line. Throws only when memory runs out.
Dictamen Dictaminar(const QString& texto, const ConfigIndentacion& config);

// The problems of a character that keeps the text from being a file, at
// `indice`, and of a verdict on `motor`'s text whose document is `bytes`.
Problema ProblemaDeCaracter(const QString& texto, qsizetype indice);
Problema ProblemaDelVeredicto(const Veredicto& veredicto, const TextoDelMotor& motor,
                              std::string_view bytes);

}  // namespace sangrix::lsp
