#pragma once

#include <QString>
#include <functional>

#include "AlmacenConfig.h"

namespace sangrix {

// Whether a settings file that another user may have put or changed is
// applied: asked only of such a file (one of another user than the user and
// root, or one that any user may write); a .sangrix.ini found by the search
// is applied then only when the user trusts it (--trust-settings, or the
// store's key). One the user names is applied whoever owns it.
using ConfiarEnAjena = std::function<bool()>;

// The key of the user's store that trusts every settings file, as
// --trust-settings does for one run.
inline constexpr const char* kClaveConfiar = "ConfiarEnConfiguracionAjena";

// Throws Fallo, naming the file `ruta` and the rule it breaks, when the file
// read into `almacen` belongs to another user or any user may write it and
// `confiar` (when given) does not trust it.
void ComprobarQueEsPropia(const AlmacenConfig& almacen, const QString& ruta,
                          const ConfiarEnAjena& confiar);

// Whether the user's store trusts the settings files of others: its entry
// ConfiarEnConfiguracionAjena is 1 (a whole number, as LineaVacia). Throws
// Fallo naming the store, the key and the text when it is no whole number.
bool ConfiaEnAjenas(const AlmacenConfig& almacen);

}  // namespace sangrix
