#include "Patron.h"

namespace sangrix::cli {

QRegularExpression Patron(const QString& patron) {
    QString expresion;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        const QChar c = patron[i];
        if (c == u'*') {
            expresion += QStringLiteral(".*");
        } else if (c == u'?') {
            expresion += u'.';
        } else if (const qsizetype cierre = patron.indexOf(u']', i + 2); c == u'[' && cierre > 0) {
            QString conjunto = patron.sliced(i + 1, cierre - i - 1);
            if (conjunto.startsWith(u'!')) {
                conjunto[0] = u'^';
            }
            expresion += u'[' + conjunto.replace(u'\\', QStringLiteral("\\\\")) + u']';
            i = cierre;
        } else {
            expresion += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expresion));
}

}  // namespace sangrix::cli
