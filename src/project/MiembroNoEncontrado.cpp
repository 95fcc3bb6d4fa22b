#include "MiembroNoEncontrado.h"

#include <QDir>

namespace sangrix {

namespace {

// A line of garbage may name a "member" of a megabyte; a message quotes the
// end of it, where the file's name is.
QString Acotado(const QString& ruta) {
    constexpr qsizetype kMaximo = 300;
    if (ruta.size() <= kMaximo) {
        return ruta;
    }
    return QStringLiteral("…") + ruta.right(kMaximo - 1);
}

}  // namespace

QString DescribirNoEncontrado(const MiembroNoEncontrado& miembro) {
    return u'"' + Acotado(miembro.escrito) + QStringLiteral("\" del proyecto (buscado como ") +
           Acotado(QDir::toNativeSeparators(miembro.buscado)) + u')';
}

}  // namespace sangrix
