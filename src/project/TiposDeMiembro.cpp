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
    // A name that is only the extension (".bas") has none: something that
    // is no separator must come before it. Only the end is looked at, as
    // the extension holds no separator itself.
    if (ruta.size() <= extension.size()) {
        return false;
    }
    const char antes = ruta[ruta.size() - extension.size() - 1];
    return antes != '/' && antes != '\\' &&
           texto::EsPalabra(ruta.substr(ruta.size() - extension.size()), extension);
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
