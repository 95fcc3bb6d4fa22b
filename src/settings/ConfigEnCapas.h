#pragma once

#include <QString>
#include <array>
#include <map>
#include <vector>

#include "AlmacenConfig.h"
#include "Confianza.h"
#include "EntradasConfig.h"
#include "engine/ConfigIndentacion.h"

namespace sangrix {

// The widest indent a width may ask for: more would only make lines that
// the Visual Basic editor refuses to load.
inline constexpr std::int32_t kAnchoMaximo = 99;

// One source of settings: the entries it holds as texts, by the key of
// config::kEntradas, and how messages name it (its file, or the option that
// gave it). A settings file also tells the line of each entry.
struct FuenteConfig {
    QString nombre;
    std::map<QString, QString> textos;
    std::map<QString, int> lineas;
};

// The "Config" entries of `almacen`, named by its file. Throws Fallo when
// the store could not be read.
FuenteConfig LeerFuente(const AlmacenConfig& almacen);

// The "Config" entries of the INI file at `ruta` (a .sangrix.ini, or a file
// the user names), named by its full path. Throws Fallo when it is not
// there or is no regular file (a folder, a pipe, a device), as a mistyped
// name must not pass for a file of defaults, when it could not be read, when
// a line of it is no setting (LeerClavesDelIni), so that a misspelt key is
// never taken for a default, or when the file may have been made by another
// user and `confianza` (when given) does not trust it.
FuenteConfig LeerArchivoConfig(const QString& ruta, const ConfiarEnAjena& confianza = {});

// The values that apply, and for each key the source it came from, in the
// order of config::kEntradas.
struct ConfigAplicada {
    ConfigIndentacion config;
    std::array<QString, config::kNumeroEntradas> origenes;
};

// How --print-config and the messages name the values nobody chose.
inline constexpr const char* kOrigenPredeterminado = "valor predeterminado";

// The one way the sources of a run are put together, for the window and the
// command line: lays `fuentes` over the defaults, the weakest first: each key takes the
// value of the last source that holds it. Every entry of every source is
// checked, the overridden ones too: a width must be a whole number from 0 to
// kAnchoMaximo and the blank line a whole number, as the store writes them.
// Throws Fallo naming the source, the key and the text, before anything is
// used.
ConfigAplicada AplicarFuentes(const std::vector<FuenteConfig>& fuentes);

}  // namespace sangrix
