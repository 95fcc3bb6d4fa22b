#pragma once

#include <QJsonArray>
#include <QString>
#include <vector>

#include "Dictamen.h"
#include "Posiciones.h"

namespace sangrix::lsp {

// The problems of the document `uri`, whose text is `texto`, as the
// protocol's diagnostics: errors of source "sangrix", each at its place and,
// for a client that shows them, with the line of the block it concerns.
QJsonArray DiagnosticosDe(const std::vector<Problema>& problemas, const QString& uri,
                          const QString& texto, Codificacion codificacion,
                          bool conInformacionRelacionada);

}  // namespace sangrix::lsp
