#pragma once

#include <QSyntaxHighlighter>

namespace sangrix {

// Colours a unified diff as it is read: lines taken out in red, lines put
// in in green, the hunks' "@@" lines in blue and the two headers in bold.
class ColoresDeDiferencia : public QSyntaxHighlighter {
  public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

  protected:
    void highlightBlock(const QString& linea) override;
};

}  // namespace sangrix
