#pragma once

#include <QString>
#include <array>
#include <vector>

#include "EntradasConfig.h"
#include "errors/Fallo.h"

namespace sangrix {

// States of the blank-line check box as they are stored (not the numbering of
// Qt::CheckState).
inline constexpr int kCasillaVacia = 0;
inline constexpr int kCasillaMarcada = 1;
inline constexpr int kCasillaGris = 2;

inline std::array<QString, config::kNumeroAnchos> AnchosPredeterminados() {
    std::array<QString, config::kNumeroAnchos> anchos;
    for (std::size_t caja = 0; caja < config::kNumeroAnchos; ++caja) {
        anchos[caja] = QString::fromUtf8(config::kEntradas[caja].predeterminado);
    }
    return anchos;
}

// What the settings dialog shows and accepts: the texts of its boxes 0 to 7
// and the state of its check box. The initial values are the defaults.
struct ValoresConfig {
    std::array<QString, config::kNumeroAnchos> anchos = AnchosPredeterminados();
    int lineaVacia = kCasillaMarcada;
};

// A stored entry that could not be shown as it is. `clave` and `texto` are
// empty when the store itself could not be read.
struct ProblemaValor {
    QString clave;
    QString texto;
    Fallo fallo;  // its description names the key and the text, or the file
};

struct ValoresLeidos {
    ValoresConfig valores;
    std::vector<ProblemaValor> problemas;
};

}  // namespace sangrix
