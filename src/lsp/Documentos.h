#pragma once

#include <QJsonArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "Posiciones.h"

namespace sangrix::lsp {

// A document the client has open: its text as the client holds it, which
// may differ from the file on disk.
struct Documento {
    QString uri;
    QString texto;
    qint64 version = 0;
};

// The open documents, by URI.
class Documentos {
  public:
    void Abrir(const QString& uri, const QString& texto, qint64 version);
    void Cerrar(const QString& uri);
    Documento* Buscar(const QString& uri);
    std::vector<QString> Uris() const;

  private:
    std::map<QString, Documento> documentos_;
};

// Applies the changes of one didChange to `texto`, in order: each is the
// whole new text, or a range and the text put in its place, the range's
// positions counted in `codificacion`. Gives why it could not when a change
// is malformed; the changes before it stay applied.
std::optional<QString> AplicarCambios(QString& texto, const QJsonArray& cambios,
                                      Codificacion codificacion);

}  // namespace sangrix::lsp
