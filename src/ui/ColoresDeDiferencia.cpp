#include "ColoresDeDiferencia.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>

namespace sangrix {

namespace {

QTextCharFormat Formato(const QColor& color, const QColor& fondo = QColor(), bool negrita = false) {
    QTextCharFormat formato;
    formato.setForeground(color);
    if (fondo.isValid()) {
        formato.setBackground(fondo);
    }
    if (negrita) {
        formato.setFontWeight(QFont::Bold);
    }
    return formato;
}

}  // namespace

// Dark text on a pale ground: legible whatever the person's colour scheme.
void ColoresDeDiferencia::highlightBlock(const QString& linea) {
    if (linea.startsWith(QStringLiteral("+++ ")) || linea.startsWith(QStringLiteral("--- "))) {
        setFormat(0, linea.size(),
                  Formato(QColor(0x20, 0x20, 0x20), QColor(0xEE, 0xEE, 0xEE), true));
    } else if (linea.startsWith(QStringLiteral("@@"))) {
        setFormat(0, linea.size(), Formato(QColor(0x00, 0x3C, 0x8C), QColor(0xE6, 0xEE, 0xFA)));
    } else if (linea.startsWith(u'+')) {
        setFormat(0, linea.size(), Formato(QColor(0x0A, 0x5A, 0x1E), QColor(0xE6, 0xF6, 0xE6)));
    } else if (linea.startsWith(u'-')) {
        setFormat(0, linea.size(), Formato(QColor(0x96, 0x14, 0x14), QColor(0xFC, 0xE8, 0xE8)));
    } else if (linea.startsWith(u'\\')) {
        setFormat(0, linea.size(), Formato(QColor(0x60, 0x60, 0x60)));
    }
}

}  // namespace sangrix
