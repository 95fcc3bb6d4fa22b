#pragma once

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Opciones.h"
#include "errors/Fallo.h"
#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

namespace sangrix::cli {

// The settings of a run, which may differ from folder to folder. From the
// strongest: the options (--widths, --blank-line...), the file of
// --settings, the nearest .sangrix.ini, the user's store, the defaults. A
// .sangrix.ini rules its files alone: where one applies the user's store is
// not read, so a file gets the same verdict on every machine. --isolated
// reads neither. A .sangrix.ini that another user may have put or changed
// stops the run unless --trust-settings or the store trusts it.
class ConfiguracionDeEjecucion {
  public:
    // Reads the sources that are the same for every file. Throws Fallo when
    // one cannot be read or holds a value that cannot be used.
    explicit ConfiguracionDeEjecucion(const Opciones& opciones);

    // What applies to the file at `ruta` (or, for a folder, to the files in
    // it). Reads each .sangrix.ini, and the store, once. Throws Fallo as the
    // constructor.
    const ConfigAplicada& Para(const std::string& ruta);

    // The same for a file listed to format, `carpeta` when it is a folder
    // (it is then refused, but its own settings still rule it), without
    // asking the system more than once a folder. Throws Fallo as Para, each
    // time it is asked for a file of that folder.
    const ConfigAplicada& ParaArchivo(const QString& ruta, bool carpeta);

    // What applies where no .sangrix.ini does. Throws Fallo as the
    // constructor.
    ConfigAplicada SinProyecto();

  private:
    // What applies with the .sangrix.ini at `delProyecto` ("" for none).
    const ConfigAplicada& Aplicar(const QString& delProyecto);
    // What applies to the file, or the folder when `carpeta`, at `ruta`.
    const ConfigAplicada& AplicarEn(const QString& ruta, bool carpeta);
    // From the weakest: the .sangrix.ini at `delProyecto`, or the user's
    // store when it is empty (neither when isolated), then those above.
    std::vector<FuenteConfig> Fuentes(const QString& delProyecto);
    const FuenteConfig& Usuario();

    // --trust-settings, or the store's ConfiarEnConfiguracionAjena=1, read
    // once when first needed: by a .sangrix.ini another user may have made.
    bool Confiar();
    FuenteConfig LeerDelProyecto(const QString& delProyecto);

    bool aislada_;
    bool confiar_;  // --trust-settings
    std::optional<bool> confiaElUsuario_;
    std::optional<FuenteConfig> usuario_;
    std::vector<FuenteConfig> encima_;  // --settings, then the options
    ConfigDelProyecto delProyecto_;
    std::map<QString, ConfigAplicada> aplicadas_;  // by .sangrix.ini, "" for none
    // By the folder of a file as it was named: what applies, or why nothing can.
    using AplicadaOFallo = std::variant<const ConfigAplicada*, Fallo>;
    static const ConfigAplicada& Aplicada(const AplicadaOFallo& vista);
    std::map<QString, AplicadaOFallo> porCarpeta_;
    std::map<QString, AplicadaOFallo>::iterator ultima_ = porCarpeta_.end();
};

// --print-config: a settings file with every key and its value, each with
// where it came from as a comment, that --settings reads back to the same
// values.
std::string DescribirConfiguracion(const ConfigAplicada& aplicada);

}  // namespace sangrix::cli
