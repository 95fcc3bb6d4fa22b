#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <vector>

namespace sangrix {

// Where an entry of the member list keeps its path: its text may say more,
// and a member found nowhere has none.
inline constexpr int kRolRuta = Qt::UserRole + 1;

// The order of the member list's entries, as indices into `textos`: the way
// people read a file list, without regard to case, and two texts that differ
// only in case by their exact text, so that the order does not depend on the
// order of the listing.
std::vector<qsizetype> OrdenDeLista(const QStringList& textos);

// Draws the member list's entries, every one as wide as the widest: the list
// measures only its first entry (which keeps a listing of many thousand
// members fast), and that measure must make room for the longest path for
// the horizontal scroll bar to reach it.
class DelegadoDeRutas : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width of the longest entry's text, in pixels of the list's font.
    void SetAnchoDelTexto(int ancho) { anchoDelTexto_ = ancho; }
    int AnchoDelTexto() const { return anchoDelTexto_; }

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

  private:
    int anchoDelTexto_ = 0;
};

}  // namespace sangrix
