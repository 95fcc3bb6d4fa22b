#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace sangrix::lsp {

// A document's text as the Windows-1252 bytes the engine formats: one byte
// for each UTF-16 unit of the text, so that a place in one is the same place
// in the other. A unit Windows-1252 cannot hold is "?".
struct BytesDelDocumento {
    std::string bytes;
    // Where the first character stands that keeps the text from being a
    // file Visual Basic loads: one outside Windows-1252, or NUL.
    std::optional<qsizetype> ajeno;
};

BytesDelDocumento BytesDe(const QString& texto);

// The text of Windows-1252 bytes.
QString TextoDe(std::string_view bytes);

}  // namespace sangrix::lsp
