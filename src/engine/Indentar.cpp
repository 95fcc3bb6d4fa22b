#include "Indentar.h"

#include "Fallo.h"
#include "ObtenerIndentacion.h"
#include "Texto.h"

namespace sangrix {

using texto::EsPalabra;

// The words of a line, split at every single space: two spaces in a row give
// an empty word between them.
class Palabras {
  public:
    explicit Palabras(std::string_view linea) : resto_(linea) {}

    std::optional<std::string_view> Siguiente() {
        if (agotada_) {
            return std::nullopt;
        }
        // Words are short: a plain loop beats a library search here.
        std::size_t espacio = 0;
        while (espacio < resto_.size() && resto_[espacio] != ' ') {
            ++espacio;
        }
        if (espacio == resto_.size()) {
            agotada_ = true;
            return resto_;
        }
        const std::string_view palabra = resto_.substr(0, espacio);
        resto_.remove_prefix(espacio + 1);
        return palabra;
    }

  private:
    std::string_view resto_;
    bool agotada_ = false;
};

namespace {

// A block If has nothing after its first "then" but perhaps a comment. The
// search for "then" takes it anywhere, inside a longer word too; without one
// the rest is taken from the fourth character.
bool EsIfDeBloque(std::string_view linea) {
    const std::size_t then = texto::BuscarSinMayusculas(linea, "then");
    const std::size_t desde = then == std::string_view::npos ? 3 : then + 4;
    const std::string_view resto =
        desde < linea.size() ? texto::Recortar(linea.substr(desde)) : std::string_view();
    return resto.empty() || resto.front() == '\'';
}

std::optional<std::string_view> SegundaPalabra(std::string_view linea) {
    Palabras palabras(linea);
    palabras.Siguiente();
    return palabras.Siguiente();
}

bool AbreRutina(std::string_view clave) {
    return EsPalabra(clave, "sub") || EsPalabra(clave, "function") || EsPalabra(clave, "type") ||
           EsPalabra(clave, "enum");
}

}  // namespace

Indentador::Indentador(std::string_view salto, const ConfigIndentacion& config,
                       std::string_view nombre, std::size_t tamanoMaximo)
    : salto_(salto), config_(config), nombre_(nombre), tamanoMaximo_(tamanoMaximo) {}

void Indentador::Reservar(std::size_t bytes) {
    resultado_.texto.reserve(std::min(bytes, tamanoMaximo_));
}

void Indentador::Linea(std::string_view linea) {
    ++numeroLinea_;
    nivel_ = nivelPendiente_;
    prefijo_ = false;
    if (!linea.empty()) {
        AplicarReglas(linea);
    }
    Escribir(linea);
}

TextoIndentado Indentador::Resultado() && {
    resultado_.desbalanceado = numeroLinea_ > 0 && nivel_ != 0;
    return std::move(resultado_);
}

void Indentador::AplicarReglas(std::string_view linea) {
    Palabras palabras(linea);
    const std::string_view primera = *palabras.Siguiente();
    if (EsPalabra(primera, "attribute")) {
        atributoVisto_ = true;
    }
    if (!atributoVisto_) {
        return;  // the header before the first Attribute line stays at level 0
    }
    AplicarRegla(PalabraClave(primera, palabras), linea);
}

// Looks through Public or Private, then through Friend and Static, so that
// "Public Static Function" is keyed by "function".
std::string_view Indentador::PalabraClave(std::string_view primera, Palabras& palabras) const {
    std::string_view clave = primera;
    if (EsPalabra(clave, "public") || EsPalabra(clave, "private")) {
        const std::optional<std::string_view> despues = palabras.Siguiente();
        if (!despues) {
            throw Fallo(numero_fallo::kSubindiceFueraDeRango,
                        "\"" + std::string(primera) + "\" sin una palabra detrás en la " +
                            LugarDeLaLinea());
        }
        clave = *despues;
    }
    while (EsPalabra(clave, "friend") || EsPalabra(clave, "static")) {
        const std::optional<std::string_view> despues = palabras.Siguiente();
        if (!despues) {
            break;  // a modifier alone keeps its own word
        }
        clave = *despues;
    }
    return clave;
}

namespace {

// The kinds of line that have a rule of their own; any other key word goes
// through the keyword widths.
enum class Regla { If, ElseIf, Select, Case, Property, End, Otra };

// Keyed by the first character, so that most statements cost one comparison.
Regla ReglaDe(std::string_view clave) {
    switch (clave.empty() ? '\0' : texto::MinusculaAscii(clave[0])) {
        case 'i':
            return EsPalabra(clave, "if") ? Regla::If : Regla::Otra;
        case 'e':
            if (EsPalabra(clave, "elseif") || EsPalabra(clave, "else")) {
                return Regla::ElseIf;
            }
            return EsPalabra(clave, "end") ? Regla::End : Regla::Otra;
        case '#':
            if (EsPalabra(clave, "#if")) {
                return Regla::If;
            }
            if (EsPalabra(clave, "#elseif") || EsPalabra(clave, "#else")) {
                return Regla::ElseIf;
            }
            return EsPalabra(clave, "#end") ? Regla::End : Regla::Otra;
        case 's':
            return EsPalabra(clave, "select") ? Regla::Select : Regla::Otra;
        case 'c':
            return EsPalabra(clave, "case") ? Regla::Case : Regla::Otra;
        case 'p':
            return EsPalabra(clave, "property") ? Regla::Property : Regla::Otra;
        default:
            return Regla::Otra;
    }
}

}  // namespace

// `l` is the level the line started at.
void Indentador::AplicarRegla(std::string_view clave, std::string_view linea) {
    const std::int32_t l = nivel_;
    switch (ReglaDe(clave)) {
        case Regla::If:
            if (EsIfDeBloque(linea)) {
                nivelPendiente_ = Sumar(l, config_.If);
            }
            break;
        case Regla::ElseIf:
            nivel_ = Restar(l, config_.If);
            break;
        case Regla::Select:
            nivelPendiente_ = Sumar(l, config_.Select);
            primerCase_ = true;
            break;
        case Regla::Case:
            if (primerCase_) {
                nivelPendiente_ = Sumar(l, config_.Select);
                primerCase_ = false;
            } else {
                nivel_ = Restar(l, config_.Select);
            }
            break;
        case Regla::Property:
            nivelPendiente_ = Sumar(l, config_.Property);
            break;
        case Regla::End:
            // The second word of the line, also after a Public or Private.
            if (const std::optional<std::string_view> segunda = SegundaPalabra(linea)) {
                const std::int32_t k = EsPalabra(*segunda, "select")
                                           ? Sumar(config_.Select, config_.Select)
                                           : Ancho(*segunda);
                nivel_ = nivelPendiente_ = Restar(l, k);
            }
            break;
        case Regla::Otra: {
            const std::int32_t v = Ancho(clave);
            if (v < 0) {
                nivel_ = Sumar(l, v);
            }
            nivelPendiente_ = Sumar(l, v);
            prefijo_ = config_.LineaVacia && AbreRutina(clave);
            break;
        }
    }
}

// Below level zero a line gets one apostrophe per missing space instead, and
// no empty line before it.
void Indentador::Escribir(std::string_view linea) {
    std::string& texto = resultado_.texto;
    if (numeroLinea_ > 1) {
        HacerLugar(salto_.size());
        texto += salto_;
    }
    if (nivel_ >= 0) {
        const std::size_t prefijo = prefijo_ ? salto_.size() : 0;
        HacerLugar(prefijo + static_cast<std::size_t>(nivel_) + linea.size());
        if (prefijo_) {
            texto += salto_;
        }
        texto.append(static_cast<std::size_t>(nivel_), ' ');
    } else {
        const auto apostrofes = static_cast<std::size_t>(-static_cast<std::int64_t>(nivel_));
        HacerLugar(apostrofes + linea.size());
        texto.append(apostrofes, '\'');
        resultado_.bajoCero = true;
    }
    texto += linea;
}

// Fails before the text grows past its limit rather than after.
void Indentador::HacerLugar(std::size_t bytes) const {
    if (bytes > tamanoMaximo_ - resultado_.texto.size()) {
        throw Fallo(numero_fallo::kMemoriaInsuficiente,
                    "Memoria insuficiente: el texto formateado no cabe en memoria en la " +
                        LugarDeLaLinea());
    }
}

std::int32_t Indentador::Ancho(std::string_view palabra) const {
    try {
        return ObtenerIndentacion(palabra, config_);
    } catch (const Fallo& fallo) {
        throw Fallo(fallo.Numero(), fallo.Descripcion() + " en la " + LugarDeLaLinea());
    }
}

std::int32_t Indentador::Sumar(std::int32_t a, std::int32_t b) const {
    std::int32_t suma;
    if (__builtin_add_overflow(a, b, &suma)) {
        throw Fallo(numero_fallo::kDesbordamiento,
                    "Desbordamiento del nivel de indentación en la " + LugarDeLaLinea());
    }
    return suma;
}

std::int32_t Indentador::Restar(std::int32_t a, std::int32_t b) const {
    std::int32_t resta;
    if (__builtin_sub_overflow(a, b, &resta)) {
        throw Fallo(numero_fallo::kDesbordamiento,
                    "Desbordamiento del nivel de indentación en la " + LugarDeLaLinea());
    }
    return resta;
}

std::string Indentador::LugarDeLaLinea() const {
    return "línea " + std::to_string(numeroLinea_) + " del archivo " + std::string(nombre_);
}

}  // namespace sangrix
