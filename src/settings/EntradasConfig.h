#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/ConfigIndentacion.h"

namespace sangrix::config {

// Section of the store that holds the nine entries.
inline constexpr const char* kSeccion = "Config";

// What a read gives for an entry that is not stored.
inline constexpr const char* kAnchoPredeterminado = "3";
inline constexpr const char* kLineaVaciaPredeterminada = "1";

struct EntradaAncho {
    const char* clave;
    std::int32_t ConfigIndentacion::*campo;
};

inline constexpr std::size_t kNumeroAnchos = 8;

// The eight widths in the order in which they are read and written, which is
// also the order of the dialog's boxes 0 to 7.
inline constexpr std::array<EntradaAncho, kNumeroAnchos> kAnchos{{
    {"DoWhile", &ConfigIndentacion::DoWhile},
    {"If", &ConfigIndentacion::If},
    {"Select", &ConfigIndentacion::Select},
    {"SubFunction", &ConfigIndentacion::SubFunction},
    {"TypeEnum", &ConfigIndentacion::TypeEnum},
    {"For", &ConfigIndentacion::For},
    {"With", &ConfigIndentacion::With},
    {"Property", &ConfigIndentacion::Property},
}};

// The ninth entry, after the widths.
inline constexpr const char* kClaveLineaVacia = "LineaVacia";

}  // namespace sangrix::config
