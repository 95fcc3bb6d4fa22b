#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "Opciones.h"
#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

namespace sangrix::cli {

// The settings of a run, which may differ from folder to folder: from the
// weakest, the defaults, the user's store, the nearest .sangrix.ini, the
// file of --settings, and --widths and --blank-line.
class ConfiguracionDeEjecucion {
  public:
    // Reads the sources that are the same for every file. Throws Fallo when
    // one cannot be read or holds a value that cannot be used.
    explicit ConfiguracionDeEjecucion(const Opciones& opciones);

    // What applies to the file at `ruta` (or, for a folder, to the files in
    // it). Reads each .sangrix.ini once. Throws Fallo as the constructor.
    const ConfigAplicada& Para(const std::string& ruta);

    // What applies where no .sangrix.ini does. Throws Fallo as the
    // constructor.
    ConfigAplicada SinProyecto() const;

  private:
    // From the weakest: the user's store, the .sangrix.ini at `delProyecto`
    // unless empty, then those above it.
    std::vector<FuenteConfig> Fuentes(const QString& delProyecto) const;

    FuenteConfig usuario_;
    std::vector<FuenteConfig> encima_;  // --settings, then the options
    ConfigDelProyecto delProyecto_;
    std::map<QString, ConfigAplicada> aplicadas_;  // by .sangrix.ini, "" for none
};

// The lines of --print-config: each key, its value and where it came from.
std::string DescribirConfiguracion(const ConfigAplicada& aplicada);

}  // namespace sangrix::cli
