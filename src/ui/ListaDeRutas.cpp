#include "ListaDeRutas.h"

#include <QFontMetrics>

namespace sangrix {

bool EntradaDeLista::operator<(const QListWidgetItem& otra) const {
    const QString a = text();
    const QString b = otra.text();
    const int orden = QString::compare(a, b, Qt::CaseInsensitive);
    return orden != 0 ? orden < 0 : a < b;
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
