#include "Indentar.h"

#include <algorithm>

#include "Fallo.h"
#include "ObtenerIndentacion.h"
#include "Texto.h"

namespace sangrix {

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

bool AbreRutina(Clave clave) {
    return clave == Clave::Sub || clave == Clave::Function || clave == Clave::Type ||
           clave == Clave::Enum;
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
    resultado_.texto.resize(escrito_);
    resultado_.desbalanceado = numeroLinea_ > 0 && nivel_ != 0;
    return std::move(resultado_);
}

void Indentador::AplicarReglas(std::string_view linea) {
    Palabras palabras(linea);
    const Clave primera = ClasificarPalabra(*palabras.Siguiente());
    if (primera == Clave::Attribute) {
        atributoVisto_ = true;
    }
    if (!atributoVisto_) {
        return;  // the header before the first Attribute line stays at level 0
    }
    AplicarRegla(ClaveDeLaLinea(primera, palabras), linea);
}

// Looks through Public or Private, then through Friend and Static, so that
// "Public Static Function" is keyed by "function".
Clave Indentador::ClaveDeLaLinea(Clave primera, Palabras& palabras) const {
    Clave clave = primera;
    if (clave == Clave::Public || clave == Clave::Private) {
        const std::optional<std::string_view> despues = palabras.Siguiente();
        if (!despues) {
            throw Fallo(numero_fallo::kSubindiceFueraDeRango,
                        std::string(clave == Clave::Public ? "\"Public\"" : "\"Private\"") +
                            " sin una palabra detrás en la " + LugarDeLaLinea());
        }
        clave = ClasificarPalabra(*despues);
    }
    while (clave == Clave::Friend || clave == Clave::Static) {
        const std::optional<std::string_view> despues = palabras.Siguiente();
        if (!despues) {
            break;  // a modifier alone keeps its own word
        }
        clave = ClasificarPalabra(*despues);
    }
    return clave;
}

// The first matching rule decides; `l` is the level the line started at.
void Indentador::AplicarRegla(Clave clave, std::string_view linea) {
    const std::int32_t l = nivel_;
    switch (clave) {
        case Clave::If:
        case Clave::NumeralIf:
            if (EsIfDeBloque(linea)) {
                nivelPendiente_ = Sumar(l, config_.If);
            }
            break;
        case Clave::ElseIf:
        case Clave::NumeralElseIf:
        case Clave::Else:
        case Clave::NumeralElse:
            nivel_ = Restar(l, config_.If);
            break;
        case Clave::Select:
            nivelPendiente_ = Sumar(l, config_.Select);
            primerCase_ = true;
            break;
        case Clave::Case:
            if (primerCase_) {
                nivelPendiente_ = Sumar(l, config_.Select);
                primerCase_ = false;
            } else {
                nivel_ = Restar(l, config_.Select);
            }
            break;
        case Clave::Property:
            nivelPendiente_ = Sumar(l, config_.Property);
            break;
        case Clave::End:
        case Clave::NumeralEnd:
            // The second word of the line, also after a Public or Private.
            if (const std::optional<std::string_view> segunda = SegundaPalabra(linea)) {
                const Clave cierra = ClasificarPalabra(*segunda);
                const std::int32_t k =
                    cierra == Clave::Select ? Sumar(config_.Select, config_.Select) : Ancho(cierra);
                nivel_ = nivelPendiente_ = Restar(l, k);
            }
            break;
        default: {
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
    const bool bajoCero = nivel_ < 0;
    const std::size_t separador = numeroLinea_ > 1 ? salto_.size() : 0;
    const std::size_t prefijo = prefijo_ && !bajoCero ? salto_.size() : 0;
    const auto sangria = static_cast<std::size_t>(bajoCero ? -static_cast<std::int64_t>(nivel_)
                                                           : static_cast<std::int64_t>(nivel_));
    char* destino = HacerLugar(separador + prefijo + sangria + linea.size());
    destino = std::copy_n(salto_.data(), separador, destino);
    destino = std::copy_n(salto_.data(), prefijo, destino);
    destino = std::fill_n(destino, sangria, bajoCero ? '\'' : ' ');
    std::copy_n(linea.data(), linea.size(), destino);
    resultado_.bajoCero = resultado_.bajoCero || bajoCero;
}

// Where the next `bytes` go. The text is kept a little larger than what is
// written, and cut to size at the end, so that a line costs a few plain
// copies; it grows by small steps, each zeroed just before it is written
// over. It fails before it grows past its limit rather than after.
char* Indentador::HacerLugar(std::size_t bytes) {
    std::string& texto = resultado_.texto;
    if (bytes > tamanoMaximo_ - escrito_) {
        throw Fallo(numero_fallo::kMemoriaInsuficiente,
                    "Memoria insuficiente: el texto formateado no cabe en memoria en la " +
                        LugarDeLaLinea());
    }
    if (escrito_ + bytes > texto.size()) {
        constexpr std::size_t kPaso = 64 * 1024;
        texto.resize(std::min(std::max(texto.size() + kPaso, escrito_ + bytes), tamanoMaximo_));
    }
    char* destino = texto.data() + escrito_;
    escrito_ += bytes;
    return destino;
}

std::int32_t Indentador::Ancho(Clave clave) const {
    try {
        return AnchoDe(clave, config_);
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
