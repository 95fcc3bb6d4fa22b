#include "Indentar.h"

#include <algorithm>
#include <cstring>

#include "Detencion.h"
#include "ObtenerIndentacion.h"
#include "Palabras.h"
#include "Sentencias.h"
#include "Texto.h"

namespace sangrix {

namespace {

bool EsMarca(std::string_view linea) {
    return texto::EsPalabra(linea, kMarcaApagar) || texto::EsPalabra(linea, kMarcaEncender);
}

// A block If has nothing after its Then but perhaps a comment; without a
// Then the rest is taken from the fourth character.
bool EsIfDeBloque(std::string_view sentencia) {
    const std::size_t then = BuscarThen(sentencia);
    const std::size_t desde = then == std::string_view::npos ? 3 : then + 4;
    const std::string_view resto =
        desde < sentencia.size() ? texto::Recortar(sentencia.substr(desde)) : std::string_view();
    return resto.empty() || resto.front() == '\'';
}

std::optional<std::string_view> SegundaPalabra(std::string_view sentencia) {
    Palabras palabras(sentencia);
    palabras.Siguiente();
    return palabras.Siguiente();
}

// How many loops a Next closes: one, or one per name it lists.
std::int32_t LazosQueCierra(std::string_view sentencia) {
    std::int32_t lazos = 1;
    for (const char c : sentencia) {
        if (c == '\'') {
            break;
        }
        lazos += c == ',' ? 1 : 0;
    }
    return lazos;
}

// "Property As String" declares a variable: a key word followed by As opens
// nothing. End, Else and Case are never names.
bool PuedeSerUnNombre(const Palabra& clave) {
    return clave.regla != Regla::End && clave.regla != Regla::Else && clave.regla != Regla::Case &&
           clave.regla != Regla::NumeralEnd && clave.regla != Regla::NumeralElse;
}

bool EsDeclaracion(Palabras& palabras) {
    const std::optional<std::string_view> despues = palabras.Siguiente();
    return despues && texto::EsPalabra(*despues, "as");
}

// Inside Type and Enum only the block's own End and the directives of
// conditional compilation count; members never open or close anything.
bool CuentaEnUnTipo(const Palabra& clave, std::string_view sentencia) {
    if (clave.regla == Regla::NumeralIf || clave.regla == Regla::NumeralElse ||
        clave.regla == Regla::NumeralEnd) {
        return true;
    }
    if (clave.regla != Regla::End) {
        return false;
    }
    const std::optional<std::string_view> segunda = SegundaPalabra(sentencia);
    const Clave cierra = segunda ? ClasificarPalabra(*segunda) : Clave::Otra;
    return cierra == Clave::Type || cierra == Clave::Enum;
}

}  // namespace

Indentador::Indentador(std::string_view salto, const ConfigIndentacion& config,
                       std::size_t tamanoMaximo)
    : salto_(salto), config_(config), tamanoMaximo_(tamanoMaximo) {}

void Indentador::Reservar(std::size_t bytes) {
    texto_.reserve(std::min(bytes, tamanoMaximo_));
}

void Indentador::Linea(std::string_view linea, const Origen& origen) {
    ++lineasEscritas_;
    lineaEntrada_ = origen.numero;
    nivel_ = nivelPendiente_;
    const std::int32_t nivelDeUnaVacia = nivel_;
    prefijo_ = false;
    cabeceraDeRutina_ = false;
    if (!linea.empty()) {
        AplicarReglas(linea);
    }
    if (origen.intacta) {
        EscribirIntacta(origen.cruda);
        adjuntas_.reset();
        ultimaVacia_ = texto::Recortar(origen.cruda).empty();
        return;
    }
    if (prefijo_ && nivel_ >= 0) {
        PonerVaciaEncima(nivelDeUnaVacia);
    }
    const std::size_t inicio = escrito_ + (lineasEscritas_ > 1 ? salto_.size() : 0);
    Escribir(linea, origen);
    Adjuntar(TipoDe(linea), inicio, nivelDeUnaVacia);
}

// What a line is to the routine below it: a comment and a directive of
// conditional compilation belong to it, and so does a routine's header
// followed by a directive (the header of another branch).
Indentador::Tipo Indentador::TipoDe(std::string_view linea) const {
    if (linea.empty()) {
        return Tipo::Vacia;
    }
    if (!atributoVisto_ || EsMarca(linea)) {
        return Tipo::Otra;
    }
    if (linea.front() == '\'' || texto::EsPalabra(linea.substr(0, linea.find(' ')), "rem")) {
        return Tipo::Comentario;
    }
    if (linea.front() == '#') {
        return Tipo::Directiva;
    }
    return cabeceraDeRutina_ ? Tipo::Cabecera : Tipo::Otra;
}

// The empty line before a routine goes above the lines that belong to it,
// and only where none stands there yet: an empty line already there counts.
// It is written as the formatting writes any empty line in its place, so
// that the next formatting finds it as it is.
void Indentador::PonerVaciaEncima(std::int32_t nivelDeUnaVacia) {
    const bool conAdjuntas = adjuntas_ && !adjuntas_->trasCabecera;
    const bool hayVacia = conAdjuntas ? adjuntas_->vaciaEncima : ultimaVacia_;
    const std::int32_t nivel = conAdjuntas ? adjuntas_->nivel : nivelDeUnaVacia;
    if (hayVacia || nivel < 0) {
        return;
    }
    if (nivel > kSangriaMaxima) {
        Rechazar(Motivo::SangriaExcesiva, lineaEntrada_);
    }
    const auto espacios = static_cast<std::size_t>(nivel);
    const std::size_t bytes = espacios + salto_.size();
    if (!conAdjuntas) {
        // Nothing belongs to it: the empty line goes right here.
        char* destino = HacerLugar(bytes);
        destino = std::copy_n(salto_.data(), salto_.size(), destino);
        std::fill_n(destino, espacios, ' ');
        ultimaVacia_ = true;
        return;
    }
    const std::size_t inicio = adjuntas_->inicio;
    const std::size_t movidos = escrito_ - inicio;
    const std::size_t escritoAntes = escrito_;
    char* const texto = HacerLugar(bytes) - escritoAntes;
    std::memmove(texto + inicio + bytes, texto + inicio, movidos);
    std::fill_n(texto + inicio, espacios, ' ');
    std::copy_n(salto_.data(), salto_.size(), texto + inicio + espacios);
    adjuntas_->inicio += bytes;
    adjuntas_->vaciaEncima = true;
}

// Follows the lines that may belong to the next routine: `inicio` is where
// this one starts in the text, `nivelDeUnaVacia` the level an empty line
// above it would take.
void Indentador::Adjuntar(Tipo tipo, std::size_t inicio, std::int32_t nivelDeUnaVacia) {
    const bool abiertas = adjuntas_ && !adjuntas_->trasCabecera;
    switch (tipo) {
        case Tipo::Vacia:
            adjuntas_.reset();
            ultimaVacia_ = true;
            return;
        case Tipo::Comentario:
            if (!abiertas) {
                adjuntas_ = Adjuntas{inicio, nivelDeUnaVacia, ultimaVacia_, false};
            }
            break;
        case Tipo::Directiva:
            if (!adjuntas_) {
                adjuntas_ = Adjuntas{inicio, nivelDeUnaVacia, ultimaVacia_, false};
            }
            adjuntas_->trasCabecera = false;
            break;
        case Tipo::Cabecera:
            if (!abiertas) {
                adjuntas_ = Adjuntas{inicio, nivelDeUnaVacia, ultimaVacia_, true};
            }
            adjuntas_->trasCabecera = true;
            break;
        case Tipo::Otra:
            adjuntas_.reset();
            break;
    }
    ultimaVacia_ = false;
}

// A line the user keeps as it is: its bytes, without the empty line before
// a routine; it still may not stand below level zero.
void Indentador::EscribirIntacta(std::string_view cruda) {
    if (nivel_ < 0) {
        Rechazar(Motivo::BajoCero, lineaEntrada_);
    }
    const std::size_t separador = lineasEscritas_ > 1 ? salto_.size() : 0;
    char* destino = HacerLugar(separador + cruda.size());
    destino = std::copy_n(salto_.data(), separador, destino);
    std::copy_n(cruda.data(), cruda.size(), destino);
}

// The first line that may not be written outweighs blocks left open at the
// end, which often only follow from it.
TextoIndentado Indentador::Resultado() && {
    TextoIndentado resultado;
    TerminarConSalto();
    texto_.resize(escrito_);
    resultado.texto = std::move(texto_);
    if (rechazo_.motivo != Motivo::Ninguno) {
        resultado.veredicto = std::move(rechazo_);
    } else if (lineasEscritas_ > 0 && nivel_ != 0) {
        Veredicto& v = resultado.veredicto;
        v.motivo = Motivo::Desbalanceado;
        const std::optional<Abierto> abierto =
            abiertos_.empty() ? sinCerrar_ : std::optional<Abierto>(abiertos_.back());
        if (abierto) {
            v.linea = abierto->linea;
            v.bloque = PalabraDe(abierto->clave).escrita;
        } else {
            v.linea = lineaEntrada_;
        }
    }
    return resultado;
}

// A text that holds anything ends with its last line and one break. In a
// text whose break is LF alone, a last line that ends in CR gets none: the
// two would read as CR LF, and the next formatting would split the text at
// a break of the other kind.
void Indentador::TerminarConSalto() {
    if (escrito_ == 0 || (salto_.size() == 1 && texto_[escrito_ - 1] == '\r')) {
        return;
    }
    char* destino = HacerLugar(salto_.size());
    std::copy_n(salto_.data(), salto_.size(), destino);
}

// The statements of a line act in order: the first one decides where the
// line is written, all of them together where the next one starts. Most
// lines hold one statement and no line number; they skip the search.
void Indentador::AplicarReglas(std::string_view linea) {
    if (!atributoVisto_ && !EsAtributo(linea)) {
        return;  // the header before the first Attribute line stays at level 0
    }
    if (std::memchr(linea.data(), ':', linea.size()) == nullptr && !EsDigito(linea.front())) {
        AplicarPalabraClave(linea);
    } else {
        AplicarSentencias(linea);
    }
}

// Kept apart, as AplicarSentencias, so that the common line does not pay for
// what only the first lines of a file need.
bool Indentador::EsAtributo(std::string_view linea) {
    Palabras palabras(linea);
    atributoVisto_ = ClasificarPalabra(*palabras.Siguiente()) == Clave::Attribute;
    return atributoVisto_;
}

// Kept apart, so that the common line does not pay for what this one needs.
void Indentador::AplicarSentencias(std::string_view linea) {
    bool primera = true;
    ParaCadaSentencia(linea, [&](std::string_view sentencia) {
        AplicarSentencia(sentencia, primera);
        primera = false;
    });
}

// A later statement starts where the one before it left the next line, and
// changes only that.
void Indentador::AplicarSentencia(std::string_view sentencia, bool primera) {
    if (primera) {
        AplicarPalabraClave(sentencia);
        return;
    }
    const std::int32_t nivelDeLaLinea = nivel_;
    const bool prefijoDeLaLinea = prefijo_;
    const bool cabeceraDeLaLinea = cabeceraDeRutina_;
    nivel_ = nivelPendiente_;
    AplicarPalabraClave(sentencia);
    nivel_ = nivelDeLaLinea;
    prefijo_ = prefijoDeLaLinea;
    cabeceraDeRutina_ = cabeceraDeLaLinea;
}

void Indentador::AplicarPalabraClave(std::string_view sentencia) {
    Palabras palabras(sentencia);
    const Palabra& primera = BuscarPalabra(*palabras.Siguiente());
    const Palabra& clave =
        primera.regla == Regla::Modificador || primera.regla == Regla::ModificadorLibre
            ? PalabraClave(primera, palabras)
            : primera;
    if (clave.regla != Regla::Otra && !(PuedeSerUnNombre(clave) && EsDeclaracion(palabras)) &&
        (tipoAbierto_ == Clave::Otra || CuentaEnUnTipo(clave, sentencia))) {
        AplicarRegla(clave, sentencia);
    }
}

// Looks through Public or Private, then through Friend and Static, so that
// "Public Static Function" is keyed by "function".
const Palabra& Indentador::PalabraClave(const Palabra& primera, Palabras& palabras) const {
    const Palabra* clave = &primera;
    if (clave->regla == Regla::Modificador) {
        const std::optional<std::string_view> despues = palabras.Siguiente();
        if (!despues) {
            Detener(Motivo::SinPalabraDetras, std::string(clave->escrita));
        }
        clave = &BuscarPalabra(*despues);
    }
    while (clave->regla == Regla::ModificadorLibre) {
        const std::optional<std::string_view> despues = palabras.Siguiente();
        if (!despues) {
            break;  // a modifier alone keeps its own word
        }
        clave = &BuscarPalabra(*despues);
    }
    return *clave;
}

// The rules of the table, one case each; `l` is the level the statement
// started at, and each case sets where the line is written and where the
// next one starts.
void Indentador::AplicarRegla(const Palabra& clave, std::string_view sentencia) {
    const std::int32_t l = nivel_;
    switch (clave.regla) {
        case Regla::If:  // a block If opens, a single-line If changes nothing
            if (EsIfDeBloque(sentencia)) {
                nivelPendiente_ = Sumar(l, config_.If);
                Abrir(clave.clave);
            }
            break;
        case Regla::Else:
            nivel_ = Restar(l, config_.If);
            ComprobarCero(clave.escrita, clave.bloque);
            break;
        case Regla::Select:
            nivelPendiente_ = Sumar(l, config_.Select);
            primerCase_ = true;
            Abrir(clave.clave);
            break;
        case Regla::Case:  // the first Case opens, a later one stands out
            if (primerCase_) {
                nivelPendiente_ = Sumar(l, config_.Select);
                primerCase_ = false;
            } else {
                nivel_ = Restar(l, config_.Select);
                ComprobarCero(clave.escrita, clave.bloque);
            }
            break;
        case Regla::Property:
            nivelPendiente_ = Sumar(l, config_.Property);
            cabeceraDeRutina_ = true;
            Abrir(clave.clave);
            break;
        case Regla::End:  // closes what its second word names; alone, nothing
            if (const std::optional<std::string_view> segunda = SegundaPalabra(sentencia)) {
                Cerrar(clave, BuscarPalabra(*segunda));
            }
            break;
        case Regla::NumeralIf:
            if (EsIfDeBloque(sentencia)) {
                nivelPendiente_ = Sumar(l, config_.If);
                Abrir(clave.clave);
                AbrirRama();
            }
            break;
        case Regla::NumeralElse:  // without its #If, like Else
            if (ramas_.empty()) {
                nivel_ = Restar(l, config_.If);
                ComprobarCero(clave.escrita, clave.bloque);
            } else {
                SiguienteRama();
            }
            break;
        case Regla::NumeralEnd:
            if (const std::optional<std::string_view> segunda = SegundaPalabra(sentencia)) {
                const Palabra& cierra = BuscarPalabra(*segunda);
                if (cierra.clave == Clave::If && !ramas_.empty()) {
                    CerrarRamas();
                } else {
                    Cerrar(clave, cierra);
                }
            }
            break;
        default: {  // any other word moves by its own width
            std::int32_t v = Ancho(clave.clave);
            const std::int32_t lazos = clave.clave == Clave::Next ? LazosQueCierra(sentencia) : 1;
            for (std::int32_t i = 1; i < lazos; ++i) {
                v = Sumar(v, Ancho(clave.clave));
            }
            if (v < 0) {
                nivel_ = Sumar(l, v);
            }
            nivelPendiente_ = Sumar(l, v);
            prefijo_ = config_.LineaVacia && clave.regla == Regla::AbreRutina;
            cabeceraDeRutina_ = clave.regla == Regla::AbreRutina;
            if (clave.regla == Regla::Abre || clave.regla == Regla::AbreRutina) {
                Abrir(clave.clave);
                if (clave.clave == Clave::Type || clave.clave == Clave::Enum) {
                    tipoAbierto_ = clave.clave;
                }
            } else if (clave.regla == Regla::Cierra) {
                ComprobarCero(clave.escrita, clave.bloque);
                for (std::int32_t i = 0; i < lazos; ++i) {
                    QuitarAbierto(clave.bloque);
                }
            }
            break;
        }
    }
}

// An End line goes back by the width of what it closes, twice the Select
// width for End Select, on this line and the next.
void Indentador::Cerrar(const Palabra& end, const Palabra& cierra) {
    const std::int32_t k =
        cierra.clave == Clave::Select ? Sumar(config_.Select, config_.Select) : Ancho(cierra.clave);
    nivel_ = nivelPendiente_ = Restar(nivel_, k);
    const Clave bloque = end.clave == Clave::NumeralEnd && cierra.clave == Clave::If
                             ? Clave::NumeralIf
                             : cierra.clave;
    if (nivel_ < 0) {
        ComprobarCero(std::string(end.escrita) + " " + std::string(cierra.escrita), bloque);
    }
    QuitarAbierto(bloque);
    if (bloque == tipoAbierto_) {
        tipoAbierto_ = Clave::Otra;
    }
}

// Conditional compilation keeps one branch: every branch starts from the
// state the first one started from, and after #End If the text goes on from
// where the first branch ended. #ElseIf, #Else and #End If stand where their
// #If stands.
void Indentador::AbrirRama() {
    ramas_.push_back({nivel_, EstadoActual(), std::nullopt});
}

void Indentador::SiguienteRama() {
    Rama& rama = ramas_.back();
    if (!rama.finDeLaPrimera) {
        rama.finDeLaPrimera = EstadoActual();
    }
    nivel_ = rama.nivelDelIf;
    nivelPendiente_ = rama.inicio.nivel;
    primerCase_ = rama.inicio.primerCase;
    abiertos_ = rama.inicio.abiertos;
}

void Indentador::CerrarRamas() {
    Rama rama = std::move(ramas_.back());
    ramas_.pop_back();
    Estado fin = rama.finDeLaPrimera ? std::move(*rama.finDeLaPrimera) : EstadoActual();
    nivel_ = rama.nivelDelIf;
    nivelPendiente_ = Restar(fin.nivel, config_.If);
    primerCase_ = fin.primerCase;
    abiertos_ = std::move(fin.abiertos);
    QuitarAbierto(Clave::NumeralIf);
}

Indentador::Estado Indentador::EstadoActual() const {
    return {nivelPendiente_, primerCase_, abiertos_};
}

void Indentador::Abrir(Clave clave) {
    abiertos_.push_back({clave, lineaEntrada_});
}

// Closes the innermost open block of its kind; the blocks opened inside it
// and left open are remembered for the message. A closer with nothing of its
// kind open closes nothing.
void Indentador::QuitarAbierto(Clave clave) {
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

void Indentador::ComprobarCero(std::string_view palabra, Clave necesaria) {
    if (nivel_ < 0) {
        Rechazar(Motivo::BajoCero, lineaEntrada_, std::string(palabra), necesaria);
    }
}

// Only the first line that may not be written is told.
void Indentador::Rechazar(Motivo motivo, std::size_t linea, std::string palabra, Clave necesaria) {
    if (rechazo_.motivo == Motivo::Ninguno) {
        rechazo_ = {motivo, linea, std::move(palabra), std::string(PalabraDe(necesaria).escrita)};
    }
}

// Below level zero a line gets one apostrophe per missing space instead. A
// joined line that would be too long for the editor is written as the lines
// it was joined from, and so is one that would read as a mark: formatting it
// again must not find a mark the input did not have.
void Indentador::Escribir(std::string_view linea, const Origen& origen) {
    const bool bajoCero = nivel_ < 0;
    if (bajoCero) {
        Rechazar(Motivo::BajoCero, lineaEntrada_);
    } else if (origen.piezas.size() > 1 &&
               (static_cast<std::size_t>(nivel_) + linea.size() > kLargoMaximoLinea ||
                EsMarca(linea))) {
        EscribirPiezas(origen);
        return;
    } else if (nivel_ > kSangriaMaxima ||
               static_cast<std::size_t>(nivel_) + linea.size() > kLargoMaximoLinea) {
        ComprobarLargo(nivel_, linea.size(), origen.largoEntrada, lineaEntrada_);
    }
    const std::size_t separador = lineasEscritas_ > 1 ? salto_.size() : 0;
    const auto sangria = static_cast<std::size_t>(bajoCero ? -static_cast<std::int64_t>(nivel_)
                                                           : static_cast<std::int64_t>(nivel_));
    char* destino = HacerLugar(separador + sangria + linea.size());
    destino = std::copy_n(salto_.data(), separador, destino);
    destino = std::fill_n(destino, sangria, bajoCero ? '\'' : ' ');
    std::copy_n(linea.data(), linea.size(), destino);
}

// The first physical line goes where the joined one would; each following
// one moves by as many spaces as the first did, never past the margin, and
// keeps its " _". A last line left empty stays empty.
void Indentador::EscribirPiezas(const Origen& origen) {
    const std::span<const Pieza> piezas = origen.piezas;
    const auto primera = static_cast<std::int64_t>(piezas.front().sangria);
    const bool soloLf = salto_.size() == 1;
    std::size_t bytes =
        (lineasEscritas_ > 1 ? salto_.size() : 0) + (piezas.size() - 1) * salto_.size();
    const auto texto = [&](std::size_t k) {
        const std::string_view parte = origen.unida.substr(piezas[k].inicio, piezas[k].largo);
        return k + 1 < piezas.size() ? parte : texto::RecortarLinea(parte, soloLf);
    };
    const auto sangria = [&](std::size_t k) -> std::int64_t {
        if (k + 1 == piezas.size() && texto(k).empty()) {
            return 0;
        }
        return std::max<std::int64_t>(
            0, nivel_ + static_cast<std::int64_t>(piezas[k].sangria) - primera);
    };
    for (std::size_t k = 0; k < piezas.size(); ++k) {
        const std::size_t largo = texto(k).size() + (k + 1 < piezas.size() ? 1 : 0);
        ComprobarLargo(sangria(k), largo, piezas[k].largoEntrada, origen.numero + k);
        bytes += static_cast<std::size_t>(sangria(k)) + largo;
    }
    char* destino = HacerLugar(bytes);
    if (lineasEscritas_ > 1) {
        destino = std::copy_n(salto_.data(), salto_.size(), destino);
    }
    for (std::size_t k = 0; k < piezas.size(); ++k) {
        if (k > 0) {
            destino = std::copy_n(salto_.data(), salto_.size(), destino);
        }
        destino = std::fill_n(destino, sangria(k), ' ');
        const std::string_view parte = texto(k);
        destino = std::copy_n(parte.data(), parte.size(), destino);
        if (k + 1 < piezas.size()) {
            *destino++ = '_';
        }
    }
}

// A line the editor would not load, unless the input already held it so.
void Indentador::ComprobarLargo(std::int64_t sangria, std::size_t largo, std::size_t largoEntrada,
                                std::size_t linea) {
    if (sangria > kSangriaMaxima) {
        Rechazar(Motivo::SangriaExcesiva, linea);
    } else if (static_cast<std::size_t>(sangria) + largo > kLargoMaximoLinea &&
               largoEntrada <= kLargoMaximoLinea) {
        Rechazar(Motivo::LineaDemasiadoLarga, linea);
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
