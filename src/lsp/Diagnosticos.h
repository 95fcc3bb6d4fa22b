#pragma once

#include <QJsonArray>
#include <QString>
#include <vector>

#include "Dictamen.h"
#include "Posiciones.h"

namespace sangrix::lsp {

// The problems of a document whose text is `texto`, as the protocol's
// diagnostics: errors of source "sangrix", each at its place.
QJsonArray DiagnosticosDe(const std::vector<Problema>& problemas, const QString& texto,
                          Codificacion codificacion);

}  // namespace sangrix::lsp
