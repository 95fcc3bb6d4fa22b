#pragma once

#include <string>
#include <vector>

#include "engine/ConfigIndentacion.h"
#include "run/ArchivoMarcado.h"
#include "run/ReescribirArchivo.h"

namespace sangrix {

// What a run would do to one ticked file, found without writing anything.
struct CambioPrevisto {
    ArchivoMarcado archivo;
    Desenlace desenlace = Desenlace::Fallido;  // PorFormatear, SinCambios, Rechazado or Fallido
    std::string motivo;                        // why, for Rechazado and Fallido
};

// The write-back's judgement of each of `archivos` with `config`, by the
// very rule of a run, reading each file and writing none. `avance` is told
// how many are done, for a progress bar.
std::vector<CambioPrevisto> PreverCambios(const std::vector<ArchivoMarcado>& archivos,
                                          const ConfigIndentacion& config,
                                          const std::function<void(std::size_t)>& avance = {});

// The bytes of `ruta` now and those a run would write in their place, with
// the judgement; the texts are empty when the file cannot be read.
struct TextosDelCambio {
    CambioPrevisto cambio;
    std::string antes;
    std::string despues;
};
TextosDelCambio LeerCambio(const ArchivoMarcado& archivo, const ConfigIndentacion& config);

}  // namespace sangrix
