#include "EstimarAnchos.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Clave.h"
#include "engine/Palabras.h"
#include "engine/Sentencias.h"
#include "engine/Texto.h"

namespace sangrix::cli {

namespace {

// The distances looked at: wider steps are no style.
constexpr std::size_t kMayorAncho = 16;

// What a header says of the widths: which one its body stands in by.
enum class Medida { If, With, SubFunction, For, DoWhile, TypeEnum, Select, Property, Directiva };
constexpr std::size_t kMedidas = 9;

std::size_t Sangria(std::string_view linea) {
    std::size_t i = 0;
    while (i < linea.size() && linea[i] == ' ') {
        ++i;
    }
    return i;
}

// The key word of a statement, through Public, Private, Friend and Static.
Clave ClaveDe(std::string_view sentencia) {
    Palabras palabras(sentencia);
    std::optional<std::string_view> palabra = palabras.Siguiente();
    Clave clave = palabra ? ClasificarPalabra(*palabra) : Clave::Otra;
    while (clave == Clave::Public || clave == Clave::Private || clave == Clave::Friend ||
           clave == Clave::Static) {
        palabra = palabras.Siguiente();
        clave = palabra ? ClasificarPalabra(*palabra) : Clave::Otra;
    }
    return clave;
}

// Only an If with its Then tells a width: without one it is no header the
// estimate can trust.
bool EsIfDeBloqueConThen(std::string_view sentencia) {
    return BuscarThen(sentencia) != std::string_view::npos && EsIfDeBloque(sentencia);
}

// The width a header's body shows, if the line opens a block.
std::optional<Medida> MedidaDe(std::string_view sentencia) {
    switch (ClaveDe(sentencia)) {
        case Clave::If:
            return EsIfDeBloqueConThen(sentencia) ? std::optional(Medida::If) : std::nullopt;
        case Clave::NumeralIf:
            return EsIfDeBloqueConThen(sentencia) ? std::optional(Medida::Directiva) : std::nullopt;
        case Clave::With:
            return Medida::With;
        case Clave::Sub:
        case Clave::Function:
            return Medida::SubFunction;
        case Clave::For:
            return Medida::For;
        case Clave::Do:
        case Clave::While:
            return Medida::DoWhile;
        case Clave::Type:
        case Clave::Enum:
            return Medida::TypeEnum;
        case Clave::Select:
        case Clave::Case:
            return Medida::Select;
        case Clave::Property:
            return Medida::Property;
        default:
            return std::nullopt;
    }
}

// A line that shows nothing of its block's width: empty, a comment, a label
// or a line number at the margin, a closer or an Else.
bool EsDelCuerpo(std::string_view linea) {
    if (linea.empty() || linea.front() == '\'' || EsDigito(linea.front()) ||
        InicioDeSentencias(linea) > 0) {
        return false;
    }
    switch (ClaveDe(linea)) {
        case Clave::End:
        case Clave::NumeralEnd:
        case Clave::Next:
        case Clave::Loop:
        case Clave::Wend:
        case Clave::Else:
        case Clave::ElseIf:
        case Clave::NumeralElse:
        case Clave::NumeralElseIf:
        case Clave::Attribute:
            return false;
        default:
            return true;
    }
}

using Cuentas = std::array<std::array<std::size_t, kMayorAncho + 1>, kMedidas>;

void Medir(std::string_view texto, Cuentas& cuentas) {
    std::vector<std::string_view> lineas;
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) {
            fin = texto.size();
        }
        std::string_view linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') {
            linea.remove_suffix(1);
        }
        lineas.push_back(linea);
        inicio = fin + 1;
    }
    bool enCabecera = true;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string_view cabecera = texto::Recortar(lineas[i]);
        enCabecera = enCabecera && !EsLineaDeAtributo(cabecera);
        if (enCabecera || cabecera.ends_with(" _")) {
            continue;
        }
        const std::optional<Medida> medida = MedidaDe(cabecera);
        if (!medida) {
            continue;
        }
        std::size_t j = i + 1;
        while (j < lineas.size() && texto::Recortar(lineas[j]).empty()) {
            ++j;
        }
        if (j == lineas.size() || !EsDelCuerpo(texto::Recortar(lineas[j]))) {
            continue;
        }
        // A Case after a Case stands where it does: no body between them.
        if (ClaveDe(cabecera) == Clave::Case &&
            ClaveDe(texto::Recortar(lineas[j])) == Clave::Case) {
            continue;
        }
        const std::size_t desde = Sangria(lineas[i]);
        const std::size_t hasta = Sangria(lineas[j]);
        if (hasta >= desde && hasta - desde <= kMayorAncho) {
            ++cuentas[static_cast<std::size_t>(*medida)][hasta - desde];
        }
    }
}

std::optional<std::int32_t> LaMasComun(const std::array<std::size_t, kMayorAncho + 1>& cuentas) {
    std::size_t mejor = 0;
    for (std::size_t ancho = 1; ancho <= kMayorAncho; ++ancho) {
        if (cuentas[ancho] > cuentas[mejor]) {
            mejor = ancho;
        }
    }
    if (cuentas[mejor] == 0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(mejor);
}

}  // namespace

ConfigIndentacion EstimarAnchos(const std::vector<std::string>& textos, ConfigIndentacion base) {
    Cuentas cuentas{};
    for (const std::string& texto : textos) {
        Medir(texto, cuentas);
    }
    std::int32_t ConfigIndentacion::*const campos[] = {
        &ConfigIndentacion::If,     &ConfigIndentacion::With,     &ConfigIndentacion::SubFunction,
        &ConfigIndentacion::For,    &ConfigIndentacion::DoWhile,  &ConfigIndentacion::TypeEnum,
        &ConfigIndentacion::Select, &ConfigIndentacion::Property,
    };
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        if (const std::optional<std::int32_t> ancho = LaMasComun(cuentas[i])) {
            base.*campos[i] = *ancho;
        }
    }
    const std::optional<std::int32_t> directiva =
        LaMasComun(cuentas[static_cast<std::size_t>(Medida::Directiva)]);
    base.DirectivaIf = directiva == base.If ? std::nullopt : directiva;
    return base;
}

}  // namespace sangrix::cli
