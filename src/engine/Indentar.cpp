#include "Indentar.h"

#include <algorithm>

#include "Detencion.h"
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

// How a block is named in a message, from the word that opens it; empty for
// a word that opens none.
const char* NombreDeBloque(Clave clave) {
    switch (clave) {
        case Clave::If:
            return "If";
        case Clave::NumeralIf:
            return "#If";
        case Clave::Select:
            return "Select";
        case Clave::Property:
            return "Property";
        case Clave::Sub:
            return "Sub";
        case Clave::Function:
            return "Function";
        case Clave::For:
            return "For";
        case Clave::Do:
            return "Do";
        case Clave::While:
            return "While";
        case Clave::Type:
            return "Type";
        case Clave::Enum:
            return "Enum";
        case Clave::With:
            return "With";
        default:
            return "";
    }
}

// The openers the last rule of the table counts, and what their closers close.
bool AbreBloque(Clave clave) {
    switch (clave) {
        case Clave::Sub:
        case Clave::Function:
        case Clave::For:
        case Clave::Do:
        case Clave::While:
        case Clave::Type:
        case Clave::Enum:
        case Clave::With:
            return true;
        default:
            return false;
    }
}

Clave BloqueQueCierra(Clave clave) {
    switch (clave) {
        case Clave::Next:
            return Clave::For;
        case Clave::Loop:
            return Clave::Do;
        case Clave::Wend:
            return Clave::While;
        default:
            return Clave::Otra;
    }
}

}  // namespace

Indentador::Indentador(std::string_view salto, const ConfigIndentacion& config,
                       std::size_t tamanoMaximo)
    : salto_(salto), config_(config), tamanoMaximo_(tamanoMaximo) {}

void Indentador::Reservar(std::size_t bytes) {
    texto_.reserve(std::min(bytes, tamanoMaximo_));
}

void Indentador::Linea(std::string_view linea, std::size_t numero) {
    ++lineasEscritas_;
    lineaEntrada_ = numero;
    nivel_ = nivelPendiente_;
    prefijo_ = false;
    if (!linea.empty()) {
        AplicarReglas(linea);
    }
    Escribir(linea);
}

// Blocks left open at the end outweigh a line that went below zero.
TextoIndentado Indentador::Resultado() && {
    TextoIndentado resultado;
    texto_.resize(escrito_);
    resultado.texto = std::move(texto_);
    if (lineasEscritas_ > 0 && nivel_ != 0) {
        Veredicto& v = resultado.veredicto;
        v.motivo = Motivo::Desbalanceado;
        const std::optional<Abierto> abierto =
            abiertos_.empty() ? sinCerrar_ : std::optional<Abierto>(abiertos_.back());
        if (abierto) {
            v.linea = abierto->linea;
            v.bloque = NombreDeBloque(abierto->clave);
        } else {
            v.linea = lineaEntrada_;
        }
    } else {
        resultado.veredicto = std::move(bajoCero_);
    }
    return resultado;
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
            Detener(Motivo::SinPalabraDetras, clave == Clave::Public ? "Public" : "Private");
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
                Abrir(clave);
            }
            break;
        case Clave::ElseIf:
        case Clave::NumeralElseIf:
        case Clave::Else:
        case Clave::NumeralElse:
            nivel_ = Restar(l, config_.If);
            if (nivel_ < 0) {
                AnotarBajoCero(
                    clave == Clave::ElseIf          ? "ElseIf"
                    : clave == Clave::NumeralElseIf ? "#ElseIf"
                    : clave == Clave::Else          ? "Else"
                                                    : "#Else",
                    clave == Clave::ElseIf || clave == Clave::Else ? Clave::If : Clave::NumeralIf);
            }
            break;
        case Clave::Select:
            nivelPendiente_ = Sumar(l, config_.Select);
            primerCase_ = true;
            Abrir(clave);
            break;
        case Clave::Case:
            if (primerCase_) {
                nivelPendiente_ = Sumar(l, config_.Select);
                primerCase_ = false;
            } else {
                nivel_ = Restar(l, config_.Select);
                if (nivel_ < 0) {
                    AnotarBajoCero("Case", Clave::Select);
                }
            }
            break;
        case Clave::Property:
            nivelPendiente_ = Sumar(l, config_.Property);
            Abrir(clave);
            break;
        case Clave::End:
        case Clave::NumeralEnd:
            // The second word of the line, also after a Public or Private.
            if (const std::optional<std::string_view> segunda = SegundaPalabra(linea)) {
                Clave cierra = ClasificarPalabra(*segunda);
                const std::int32_t k =
                    cierra == Clave::Select ? Sumar(config_.Select, config_.Select) : Ancho(cierra);
                nivel_ = nivelPendiente_ = Restar(l, k);
                if (clave == Clave::NumeralEnd && cierra == Clave::If) {
                    cierra = Clave::NumeralIf;
                }
                if (nivel_ < 0) {
                    const std::string nombre = NombreDeBloque(cierra);
                    AnotarBajoCero((clave == Clave::End ? "End " : "#End ") +
                                       (cierra == Clave::NumeralIf ? std::string("If") : nombre),
                                   cierra);
                }
                Cerrar(cierra);
            }
            break;
        default: {
            const std::int32_t v = Ancho(clave);
            if (v < 0) {
                nivel_ = Sumar(l, v);
            }
            nivelPendiente_ = Sumar(l, v);
            prefijo_ = config_.LineaVacia && AbreRutina(clave);
            if (AbreBloque(clave)) {
                Abrir(clave);
            } else if (const Clave abierto = BloqueQueCierra(clave); abierto != Clave::Otra) {
                if (nivel_ < 0) {
                    AnotarBajoCero(clave == Clave::Next   ? "Next"
                                   : clave == Clave::Loop ? "Loop"
                                                          : "Wend",
                                   abierto);
                }
                Cerrar(abierto);
            }
            break;
        }
    }
}

void Indentador::Abrir(Clave clave) {
    abiertos_.push_back({clave, lineaEntrada_});
}

// Closes the innermost open block of its kind; the blocks opened inside it
// and left open are remembered for the message. A closer with nothing of its
// kind open closes nothing.
void Indentador::Cerrar(Clave clave) {
    for (std::size_t i = abiertos_.size(); i-- > 0;) {
        if (abiertos_[i].clave == clave) {
            if (i + 1 < abiertos_.size() && !sinCerrar_) {
                sinCerrar_ = abiertos_.back();
            }
            abiertos_.resize(i);
            return;
        }
    }
}

void Indentador::AnotarBajoCero(std::string palabra, Clave necesaria) {
    if (bajoCero_.motivo == Motivo::Ninguno) {
        bajoCero_ = {Motivo::BajoCero, lineaEntrada_, std::move(palabra),
                     NombreDeBloque(necesaria)};
    }
}

// Below level zero a line gets one apostrophe per missing space instead, and
// no empty line before it.
void Indentador::Escribir(std::string_view linea) {
    const bool bajoCero = nivel_ < 0;
    const std::size_t separador = lineasEscritas_ > 1 ? salto_.size() : 0;
    const std::size_t prefijo = prefijo_ && !bajoCero ? salto_.size() : 0;
    const auto sangria = static_cast<std::size_t>(bajoCero ? -static_cast<std::int64_t>(nivel_)
                                                           : static_cast<std::int64_t>(nivel_));
    char* destino = HacerLugar(separador + prefijo + sangria + linea.size());
    destino = std::copy_n(salto_.data(), separador, destino);
    destino = std::copy_n(salto_.data(), prefijo, destino);
    destino = std::fill_n(destino, sangria, bajoCero ? '\'' : ' ');
    std::copy_n(linea.data(), linea.size(), destino);
    if (bajoCero && bajoCero_.motivo == Motivo::Ninguno) {
        bajoCero_ = {Motivo::BajoCero, lineaEntrada_, {}, {}};
    }
}

// Where the next `bytes` go. The text is kept a little larger than what is
// written, and cut to size at the end, so that a line costs a few plain
// copies; it grows by small steps, each zeroed just before it is written
// over. It stops before it grows past its limit rather than after.
char* Indentador::HacerLugar(std::size_t bytes) {
    if (bytes > tamanoMaximo_ - escrito_) {
        Detener(Motivo::MemoriaInsuficiente);
    }
    if (escrito_ + bytes > texto_.size()) {
        constexpr std::size_t kPaso = 64 * 1024;
        texto_.resize(std::min(std::max(texto_.size() + kPaso, escrito_ + bytes), tamanoMaximo_));
    }
    char* destino = texto_.data() + escrito_;
    escrito_ += bytes;
    return destino;
}

std::int32_t Indentador::Ancho(Clave clave) const {
    try {
        return AnchoDe(clave, config_);
    } catch (Detencion& detencion) {
        detencion.veredicto.linea = lineaEntrada_;
        throw;
    }
}

std::int32_t Indentador::Sumar(std::int32_t a, std::int32_t b) const {
    std::int32_t suma;
    if (__builtin_add_overflow(a, b, &suma)) {
        Detener(Motivo::Desbordamiento);
    }
    return suma;
}

std::int32_t Indentador::Restar(std::int32_t a, std::int32_t b) const {
    std::int32_t resta;
    if (__builtin_sub_overflow(a, b, &resta)) {
        Detener(Motivo::Desbordamiento);
    }
    return resta;
}

void Indentador::Detener(Motivo motivo, std::string palabra) const {
    throw Detencion({motivo, lineaEntrada_, std::move(palabra), {}});
}

}  // namespace sangrix
