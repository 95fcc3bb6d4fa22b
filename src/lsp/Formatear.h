#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "CambiosMinimos.h"
#include "Dictamen.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix::lsp {

// What a formatting request gives: the changes, in the document's text, the
// places of its bytes being those of its UTF-16 units; or, for a document
// that is refused, no change and why.
struct Formateo {
    std::vector<Cambio> cambios;
    std::vector<Problema> problemas;
};

// The changes that make the document what sangrix-cli --stdout prints for it.
Formateo Formatear(const QString& texto, const ConfigIndentacion& config);

// The changes that give each line from `primera` to `ultima` (the protocol's
// lines, from 0) the indentation formatting the whole document gives it, and
// change nothing else: no line joined, none added or taken away (a line of
// spaces alone gets the spaces formatting writes on it). A document that
// formatting refuses gets none.
Formateo FormatearRango(const QString& texto, qsizetype primera, qsizetype ultima,
                        const ConfigIndentacion& config);

// The changes an editor asks for as the user types `tecla` (the character
// typed, the cursor now at `cursor`, on the protocol's line `linea`): after
// a line break, the line just finished and the new one; after the last
// letter of a closer ("End If", "Next", "Loop", "Case", "Else"…), its line.
// Each gets the indentation the blocks open above it give it, whether or not
// the document balances; a line kept as it is or continuing a statement is
// left alone.
std::vector<Cambio> FormatearAlEscribir(const QString& texto, qsizetype linea, qsizetype cursor,
                                        const QString& tecla, const ConfigIndentacion& config);

// The characters after which an editor asks for FormatearAlEscribir, the
// line break aside: the last letter of each closer, in both cases.
QStringList TeclasDeCierre();

}  // namespace sangrix::lsp
