#pragma once

#include <QLibraryInfo>
#include <QString>

namespace sangrix {

// Loads Qt's own Spanish texts (the file dialog, the boxes' buttons, a text
// box's menu) from `carpeta`, Qt's translations folder unless told, and
// makes Spanish the language of the dates and numbers Qt shows, unless the
// system speaks Spanish already. Without the texts Qt speaks English and
// nothing else changes: true when they loaded.
bool CargarTraducciones(
    const QString& carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace sangrix
