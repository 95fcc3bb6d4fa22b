#include "TextoDeAyuda.h"

namespace sangrix {

namespace {

constexpr QChar kCorte(0x200B);  // zero-width space: a place to break, drawn as nothing
constexpr qsizetype kTramoMaximo = 40;
// Shorter texts fit a line of any screen, and stay plain text.
constexpr qsizetype kLargoSinCortes = 100;
// Longer ones keep their start and their end, the file's name, around an
// ellipsis: about fifteen lines of a tooltip, which any screen holds.
constexpr qsizetype kLargoMaximo = 1200;

}  // namespace

QString TextoDeAyudaDeRuta(const QString& texto) {
    if (texto.size() <= kLargoSinCortes) {
        return texto;
    }
    const QString visible =
        texto.size() <= kLargoMaximo
            ? texto
            : texto.left(kLargoMaximo / 2) + QStringLiteral(" … ") + texto.right(kLargoMaximo / 2);
    QString conCortes;
    conCortes.reserve(visible.size() + visible.size() / 8 + 16);
    qsizetype tramo = 0;
    for (const QChar c : visible) {
        conCortes += c;
        ++tramo;
        if (c == u'/' || c == u'\\' || c == u' ' || tramo >= kTramoMaximo) {
            conCortes += kCorte;
            tramo = 0;
        }
    }
    return QStringLiteral("<qt>") + conCortes.toHtmlEscaped() + QStringLiteral("</qt>");
}

}  // namespace sangrix
