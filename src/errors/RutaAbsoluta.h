#pragma once

#include <QString>

namespace sangrix {

// `ruta` made absolute against the current folder, with "/" between folders;
// "." and ".." are left for the system to follow, as a link in the path may
// lead elsewhere than the folder above. Throws Fallo when `ruta` is
// relative and the system cannot name the current folder (one deeper than
// the longest path it names), rather than taking another folder, the root
// least of all, for it.
QString RutaAbsoluta(const QString& ruta);

}  // namespace sangrix
