#pragma once

#include <QString>

#include "AlmacenConfig.h"

namespace sangrix {

// Whether a settings file found by the search may have been put or changed
// by someone else than the user: one the user names is the user's choice;
// a .sangrix.ini met on the way up must be the user's own (or root's) and
// written by nobody else, unless the user trusts it.
enum class Confianza {
    Cualquiera,  // applied whoever owns it
    SoloPropia,  // applied only when no other user may have made it
};

// The key of the user's store that trusts every settings file, as
// --trust-settings does for one run.
inline constexpr const char* kClaveConfiar = "ConfiarEnConfiguracionAjena";

// Throws Fallo, naming the file `ruta` and the rule it breaks, when the file
// read into `almacen` belongs to another user or any user may write it.
void ComprobarQueEsPropia(const AlmacenConfig& almacen, const QString& ruta);

// Whether the user's store trusts the settings files of others: its entry
// ConfiarEnConfiguracionAjena is 1 (a whole number, as LineaVacia). Throws
// Fallo naming the store, the key and the text when it is no whole number.
bool ConfiaEnAjenas(const AlmacenConfig& almacen);

}  // namespace sangrix
