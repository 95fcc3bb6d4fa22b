#include "TiposDeMiembro.h"

#include <algorithm>

#include "engine/Texto.h"

namespace sangrix {

const TipoDeMiembro* BuscarTipo(std::string_view nombre) noexcept {
    const auto tipo = std::find_if(kTiposDeMiembro.begin(), kTiposDeMiembro.end(),
                                   [&](const TipoDeMiembro& t) { return t.nombre == nombre; });
    return tipo == kTiposDeMiembro.end() ? nullptr : &*tipo;
}

bool TieneExtension(std::string_view ruta, std::string_view extension) noexcept {
    const std::size_t barra = ruta.find_last_of("/\\");
    const std::string_view nombre = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    // A name that is only the extension (".bas") has none.
    return nombre.size() > extension.size() &&
           texto::EsPalabra(nombre.substr(nombre.size() - extension.size()), extension);
}

bool EsMiembro(std::string_view ruta) noexcept {
    return std::any_of(
        kTiposDeMiembro.begin(), kTiposDeMiembro.end(),
        [&](const TipoDeMiembro& tipo) { return TieneExtension(ruta, tipo.extension); });
}

QStringList TiposDeMiembro() {
    QStringList tipos{QString::fromLatin1(kTodo.data(), static_cast<qsizetype>(kTodo.size()))};
    for (const TipoDeMiembro& tipo : kTiposDeMiembro) {
        tipos << QString::fromLatin1(tipo.nombre.data(),
                                     static_cast<qsizetype>(tipo.nombre.size()));
    }
    return tipos;
}

}  // namespace sangrix
