#include "TextoDeAyuda.h"

namespace sangrix {

namespace {

constexpr QChar kCorte(0x200B);  // zero-width space: a place to break, drawn as nothing
constexpr qsizetype kTramoMaximo = 40;
// Shorter texts fit a line of any screen, and stay plain text.
constexpr qsizetype kLargoSinCortes = 100;

}  // namespace

QString TextoDeAyudaDeRuta(const QString& texto) {
    if (texto.size() <= kLargoSinCortes) {
        return texto;
    }
    QString conCortes;
    conCortes.reserve(texto.size() + texto.size() / 8 + 16);
    qsizetype tramo = 0;
    for (const QChar c : texto) {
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
