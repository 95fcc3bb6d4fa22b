#include "ListaDeRutas.h"

#include <QFontMetrics>
#include <algorithm>
#include <numeric>

namespace sangrix {

// Each text is folded once, not at every comparison.
std::vector<qsizetype> OrdenDeLista(const QStringList& textos) {
    std::vector<QString> claves;
    claves.reserve(static_cast<std::size_t>(textos.size()));
    for (const QString& texto : textos) {
        claves.push_back(texto.toCaseFolded());
    }
    std::vector<qsizetype> orden(static_cast<std::size_t>(textos.size()));
    std::iota(orden.begin(), orden.end(), qsizetype{0});
    std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) {
        const QString& claveA = claves[static_cast<std::size_t>(a)];
        const QString& claveB = claves[static_cast<std::size_t>(b)];
        if (claveA != claveB) {
            return claveA < claveB;
        }
        return textos[a] < textos[b];
    });
    return orden;
}

// The delegate's own measure of this entry, widened by what its text lacks
// of the longest one.
QSize DelegadoDeRutas::sizeHint(const QStyleOptionViewItem& opcion,
                                const QModelIndex& indice) const {
    QSize tamano = QStyledItemDelegate::sizeHint(opcion, indice);
    const int propio = opcion.fontMetrics.horizontalAdvance(indice.data().toString());
    if (anchoDelTexto_ > propio) {
        tamano.rwidth() += anchoDelTexto_ - propio;
    }
    return tamano;
}

}  // namespace sangrix
