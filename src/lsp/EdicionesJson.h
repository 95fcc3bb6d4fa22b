#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "CambiosMinimos.h"
#include "Posiciones.h"

namespace sangrix::lsp {

// Changes of a document's text (whose bytes are its Windows-1252 bytes) as
// the JSON text of the protocol's TextEdit[], the positions counted in
// `codificacion`. Written here, numbers and strings alone, rather than
// built through QJsonArray, which takes some forty times as long for the
// tens of thousands of edits of a large module formatted the first time.
std::string EdicionesJson(const std::vector<Cambio>& cambios, const QString& texto,
                          Codificacion codificacion);

// The Windows-1252 `bytes` as a JSON string, quotes and all, in UTF-8.
void AnadirCadenaJson(std::string& json, std::string_view bytes);

}  // namespace sangrix::lsp
