#include "Patron.h"

#include <algorithm>

#include "project/TiposDeMiembro.h"

namespace sangrix::cli {

namespace {

// "[...]" from `i`, the opening bracket, as a class of the expression; its
// end goes in `fin`. Nothing when it is not closed.
QString Conjunto(const QString& patron, qsizetype i, qsizetype& fin) {
    qsizetype j = i + 1;
    if (j < patron.size() && (patron[j] == u'!' || patron[j] == u'^')) {
        ++j;
    }
    if (j < patron.size() && patron[j] == u']') {
        ++j;  // a "]" first is one of the set
    }
    while (j < patron.size() && patron[j] != u']') {
        ++j;
    }
    if (j >= patron.size()) {
        return {};
    }
    QString conjunto = patron.sliced(i + 1, j - i - 1);
    QString clase = QStringLiteral("(?!/)[");
    qsizetype k = 0;
    if (conjunto.startsWith(u'!') || conjunto.startsWith(u'^')) {
        clase += u'^';
        k = 1;
    }
    for (; k < conjunto.size(); ++k) {
        const QChar c = conjunto[k];
        if (c == u'\\' || c == u'[' || c == u']' || c == u'^') {
            clase += u'\\';
        }
        clase += c;
    }
    fin = j;
    return clase + u']';
}

// The expression of a glob, "*" and "?" kept inside one name.
QString Expresion(const QString& patron) {
    QString expresion;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        const QChar c = patron[i];
        const bool inicioDeNombre = i == 0 || patron[i - 1] == u'/';
        if (c == u'*' && i + 1 < patron.size() && patron[i + 1] == u'*' && inicioDeNombre &&
            (i + 2 == patron.size() || patron[i + 2] == u'/')) {
            // "**" alone between slashes: any number of folders.
            if (i + 2 == patron.size()) {
                expresion += QStringLiteral(".*");
            } else {
                expresion += QStringLiteral("(?:.*/)?");
            }
            i += 2;
        } else if (c == u'*') {
            expresion += QStringLiteral("[^/]*");
        } else if (c == u'?') {
            expresion += QStringLiteral("[^/]");
        } else if (c == u'\\' && i + 1 < patron.size()) {
            expresion += QRegularExpression::escape(QString(patron[++i]));
        } else if (c == u'[') {
            // A set never closed makes the pattern match nothing, as in git.
            qsizetype fin = 0;
            const QString conjunto = Conjunto(patron, i, fin);
            if (conjunto.isEmpty()) {
                return QStringLiteral("(?!)");
            }
            expresion += conjunto;
            i = fin;
        } else {
            expresion += QRegularExpression::escape(QString(c));
        }
    }
    return expresion;
}

// The extension of a member kind at the end of the pattern, dot included.
qsizetype LargoDeExtension(const QString& patron) {
    const qsizetype punto = patron.lastIndexOf(u'.');
    if (punto < 0) {
        return 0;
    }
    const QString extension = patron.sliced(punto);
    for (const TipoDeMiembro& tipo : kTiposDeMiembro) {
        const QString deTipo =
            QString::fromUtf8(tipo.extension.data(), static_cast<qsizetype>(tipo.extension.size()));
        if (extension.compare(deTipo, Qt::CaseInsensitive) == 0) {
            return patron.size() - punto;
        }
    }
    return 0;
}

}  // namespace

Exclusiones::Exclusiones(const std::vector<QString>& patrones) {
    for (QString patron : patrones) {
        while (patron.startsWith(QStringLiteral("./"))) {
            patron.remove(0, 2);
        }
        const bool soloCarpetas = patron.endsWith(u'/');
        while (patron.endsWith(u'/')) {
            patron.chop(1);
        }
        if (patron.isEmpty()) {
            continue;
        }
        const bool anclado = patron.contains(u'/');
        if (patron.startsWith(u'/')) {
            patron.remove(0, 1);
        }
        const qsizetype extension = LargoDeExtension(patron);
        QString expresion = anclado ? QString() : QStringLiteral("(?:.*/)?");
        expresion += Expresion(patron.first(patron.size() - extension));
        if (extension > 0) {
            expresion += QStringLiteral("(?i:") + Expresion(patron.last(extension)) + u')';
        }
        QRegularExpression::PatternOptions opciones =
            QRegularExpression::DotMatchesEverythingOption;
#ifdef _WIN32
        opciones |= QRegularExpression::CaseInsensitiveOption;
#endif
        patrones_.push_back(
            {QRegularExpression(QRegularExpression::anchoredPattern(expresion), opciones),
             soloCarpetas});
    }
}

bool Exclusiones::Excluye(const QString& relativa, bool carpeta) const {
    return std::any_of(patrones_.begin(), patrones_.end(), [&](const Patron& patron) {
        return (carpeta || !patron.soloCarpetas) && patron.expresion.match(relativa).hasMatch();
    });
}

bool Exclusiones::ExcluyeConCarpetas(const QString& relativa) const {
    for (qsizetype barra = relativa.indexOf(u'/'); barra > 0;
         barra = relativa.indexOf(u'/', barra + 1)) {
        if (Excluye(relativa.first(barra), true)) {
            return true;
        }
    }
    return Excluye(relativa, false);
}

}  // namespace sangrix::cli
