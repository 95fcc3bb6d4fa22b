#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/ConfigIndentacion.h"

namespace sangrix::cli {

// What formatting texts with some settings changes: of their lines with
// text, how many. A file that a setting makes refuse counts all its lines as
// changed, so a setting is never chosen for leaving files alone; one refused
// for a fault of its own counts for nothing.
struct Cambios {
    std::size_t lineas = 0;
    std::size_t cambiadas = 0;
};
Cambios MedirCambios(const std::vector<std::string>& textos, const ConfigIndentacion& config);

// The settings under which formatting `textos` changes the fewest lines
// that hold text.
struct Propuesta {
    ConfigIndentacion config;
    std::size_t pruebas = 0;  // the formattings of every text tried
};

// Starts from the widths the texts show (EstimarAnchos); each round tries
// every change of one setting (every switch; each width one space either
// way and 0; the width of #If blocks also the If width) and keeps the one
// that lowers the count most, until none lowers it: no single one of those
// changes lowers it then.
Propuesta ProponerConfig(const std::vector<std::string>& textos);

// The lines with text of `original` that are not in `formateado`, as a
// diff of the two finds them.
std::size_t ContarCambiadas(const std::string& original, const std::string& formateado);

}  // namespace sangrix::cli
