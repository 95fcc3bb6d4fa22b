#pragma once

#include <QRegularExpression>
#include <QString>
#include <vector>

namespace sangrix::cli {

// What --exclude leaves out, in the patterns of a .gitignore: "*" any text
// but "/", "?" one character but "/", "[...]" one of a set, "**" any number
// of folders; a pattern without a "/" (but at its end) matches a name at
// any depth, one with a "/" the whole path from the top; a final "/"
// matches folders only, and a folder left out leaves out all it holds. A
// leading "./" is taken away; a "[" never closed matches nothing. Names are compared ignoring case
// on Windows, and a member extension at the end of a pattern ("*.FRM") everywhere.
class Exclusiones {
  public:
    explicit Exclusiones(const std::vector<QString>& patrones);

    bool Vacias() const { return patrones_.empty(); }

    // Whether the entry at `relativa` ("a/b/c.bas", from the top the
    // patterns are read from), a folder or not, matches one of them.
    bool Excluye(const QString& relativa, bool carpeta) const;

    // Whether the file at `relativa` or a folder above it is left out.
    bool ExcluyeConCarpetas(const QString& relativa) const;

  private:
    struct Patron {
        QRegularExpression expresion;
        bool soloCarpetas;
    };
    std::vector<Patron> patrones_;
};

}  // namespace sangrix::cli
