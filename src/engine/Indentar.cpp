#include "Indentar.h"

#include <algorithm>
#include <cstring>

#include "AlargarSinRellenar.h"
#include "Detencion.h"
#include "Palabras.h"
#include "Sentencias.h"
#include "Texto.h"

namespace sangrix {

namespace {

bool EsMarca(std::string_view linea) {
    return texto::EsPalabra(linea, kMarcaApagar) || texto::EsPalabra(linea, kMarcaEncender);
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

// What an End closes, by its second word.
bool CierraConEnd(Clave clave) {
    switch (clave) {
        case Clave::If:
        case Clave::Select:
        case Clave::With:
        case Clave::Sub:
        case Clave::Function:
        case Clave::Property:
        case Clave::Type:
        case Clave::Enum:
            return true;
        default:
            return false;
    }
}

// A Case is told as the Select it stands in.
Clave NombreDe(Clave clave) {
    return clave == Clave::Case ? Clave::Select : clave;
}

}  // namespace

Indentador::Indentador(std::string_view salto, const ConfigIndentacion& config,
                       std::size_t tamanoMaximo)
    : salto_(salto),
      config_(config),
      tamanoMaximo_(tamanoMaximo),
      estilo_(config.AtributosAlMargen || config.EtiquetasAlMargen || config.DirectivasAlMargen) {}

void Indentador::Reservar(std::size_t bytes) {
    texto_.reserve(std::min(bytes, tamanoMaximo_));
}

// A line takes its level from the rules of its statements, gets the empty
// line before a routine where it is asked for, and is written: at once, or
// held back while an #If is open (a branch may yet move what it opened) or
// while it may belong to a routine below it.
void Indentador::Linea(std::string_view linea, const Origen& origen) {
    lineaEntrada_ = origen.numero;
    nivel_ = nivelPendiente_;
    nivelDeUnaVacia_ = nivel_;
    prefijo_ = false;
    cabeceraDeRutina_ = false;
    if (!linea.empty()) {
        AplicarReglas(linea, origen);
    }
    const Margen margen =
        estilo_ && !linea.empty() && !origen.intacta ? MargenDe(linea) : Margen::Ninguno;
    // Most lines are statements or empty lines that nothing holds back (no
    // line is held while an #If is open or a routine may follow) and that no
    // routine below can own: written at once.
    if (retenidos_.empty() && !origen.intacta && origen.piezas.empty() && !prefijo_ &&
        margen == Margen::Ninguno) [[likely]] {
        const char c = linea.empty() ? ' ' : linea.front();
        const bool suelta = !cabeceraDeRutina_ && c != '\'' && c != '#' && c != 'r' && c != 'R';
        if (suelta || TipoDe(linea) == Tipo::Otra) {
            EscribirSentencia(linea, origen);
            ultimaVacia_ = linea.empty();
            return;
        }
    }
    OtraLinea(linea, origen, margen);
}

// A line that may be held back, may get the empty line before a routine,
// stands at the margin, or is written as it is or as its pieces.
void Indentador::OtraLinea(std::string_view linea, const Origen& origen, Margen margen) {
    Renglon renglon{};
    renglon.margen = margen;
    renglon.nivel = nivel_;
    renglon.numero = origen.numero;
    renglon.sangria = origen.sangria;
    if (origen.intacta) {
        renglon.forma = Renglon::Forma::Intacto;
        adjuntas_.reset();
        Entregar(renglon, origen.cruda);
        ultimaVacia_ = texto::Recortar(origen.cruda).empty();
        return;
    }
    if (prefijo_ && nivel_ >= 0) {
        PonerVaciaEncima(renglon);
    }
    Adjuntar(TipoDe(linea), retenidos_.size());
    if (linea.empty()) {
        renglon.forma = Renglon::Forma::Vacio;
        Entregar(renglon, {});
    } else if (origen.piezas.size() > 1 && nivel_ >= 0 &&
               (!config_.UnirLineas ||
                static_cast<std::size_t>(nivel_) + linea.size() > kLargoMaximoLinea ||
                EsMarca(linea))) {
        // Kept as its lines in the project's style: written as its lines,
        // as a joined line is that would be too long for the editor or read
        // as a mark that the input did not have.
        EscribirPiezas(renglon, origen);
    } else {
        renglon.forma = Renglon::Forma::Texto;
        Entregar(renglon, linea);
    }
    ultimaVacia_ = linea.empty();
}

// The statements of a line act in order: the first one decides where the
// line is written, all of them together where the next one starts. Most
// lines hold one statement and no line number; they skip the search.
void Indentador::AplicarReglas(std::string_view linea, const Origen& origen) {
    if (!atributoVisto_ && !EsAtributo(linea)) {
        return;  // the header before the first Attribute line stays at level 0
    }
    // The reading of the text may have found out already.
    const bool sinDosPuntos =
        origen.sinDosPuntos || std::memchr(linea.data(), ':', linea.size()) == nullptr;
    if (sinDosPuntos && !EsDigito(linea.front())) {
        AplicarPalabraClave(linea, origen.primeraPalabra);
    } else {
        AplicarSentencias(linea);
    }
}

// Kept apart, as AplicarSentencias, so that the common line does not pay for
// what only the first lines of a file need.
bool Indentador::EsAtributo(std::string_view linea) {
    atributoVisto_ = EsLineaDeAtributo(linea);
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

void Indentador::AplicarPalabraClave(std::string_view sentencia, std::size_t primeraPalabra) {
    Palabras palabras(sentencia, primeraPalabra);
    const Palabra& primera = BuscarPalabra(*palabras.Siguiente());
    const Palabra& clave =
        primera.regla == Regla::Modificador || primera.regla == Regla::ModificadorLibre
            ? PalabraClave(primera, palabras)
            : primera;
    if (clave.regla != Regla::Otra && !(PuedeSerUnNombre(clave) && EsDeclaracion(palabras)) &&
        (!EnUnTipo() || CuentaEnUnTipo(clave, sentencia))) {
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

// The rules, one case each; `l` is the level the statement started at. An
// opener's block stands at `l` and its body one width in; a closer stands
// where its block's header stands, and so does an Else or a later Case,
// whose body goes on one width in.
void Indentador::AplicarRegla(const Palabra& clave, std::string_view sentencia) {
    const std::int32_t l = nivel_;
    switch (clave.regla) {
        case Regla::If:  // a block If opens, a single-line If changes nothing
            if (EsIfDeBloque(sentencia)) {
                Abrir(Clave::If, l, config_.If);
            }
            break;
        case Regla::Else:  // ElseIf, Else
            if (Bloque* bloque = Cerrar(clave.escrita, Clave::If)) {
                nivel_ = bloque->nivel;
                Retomar(*bloque);
            }
            break;
        case Regla::Select:
            Abrir(Clave::Select, l, config_.Select);
            break;
        case Regla::Case:
            AbrirCase();
            break;
        case Regla::Property:
            cabeceraDeRutina_ = true;
            Abrir(Clave::Property, l, config_.Property);
            break;
        case Regla::End:  // closes what its second word names; alone, nothing
            if (const std::optional<std::string_view> segunda = SegundaPalabra(sentencia)) {
                CerrarCon(clave, BuscarPalabra(*segunda));
            }
            break;
        case Regla::NumeralIf:
            if (EsIfDeBloque(sentencia)) {
                AbrirDirectiva(l);
            }
            break;
        case Regla::NumeralElse:
            SiguienteRama(clave.escrita);
            break;
        case Regla::NumeralEnd:
            if (const std::optional<std::string_view> segunda = SegundaPalabra(sentencia);
                segunda && ClasificarPalabra(*segunda) == Clave::If) {
                CerrarDirectiva("#End If");
            }
            break;
        case Regla::Abre:
        case Regla::AbreRutina:
            prefijo_ = config_.LineaVacia && clave.regla == Regla::AbreRutina;
            cabeceraDeRutina_ = clave.regla == Regla::AbreRutina;
            Abrir(clave.clave, l, config_.*clave.ancho);
            break;
        case Regla::Cierra: {  // Next, Loop, Wend
            const std::int32_t lazos = clave.clave == Clave::Next ? LazosQueCierra(sentencia) : 1;
            for (std::int32_t i = 0; i < lazos; ++i) {
                if (Bloque* bloque = Cerrar(clave.escrita, clave.bloque)) {
                    nivel_ = nivelPendiente_ = bloque->nivel;
                    bloques_.pop_back();
                }
            }
            break;
        }
        default:
            break;
    }
}

bool Indentador::EnUnTipo() const {
    return !bloques_.empty() &&
           (bloques_.back().clave == Clave::Type || bloques_.back().clave == Clave::Enum);
}

void Indentador::Abrir(Clave clave, std::int32_t nivel, std::int32_t ancho) {
    const std::uint32_t orden = ++aperturas_;
    bloques_.push_back(
        {clave, lineaEntrada_, nivel, Sumar(nivel, ancho), orden, orden, retenidos_.size()});
    nivelPendiente_ = bloques_.back().cuerpo;
}

// The block `palabra` closes or goes on with, which must be the innermost
// one open and of the kind `necesaria`. Otherwise the line is refused, naming
// the block that is open, and the pass goes on as if the blocks inside the
// one of its kind had been closed; with none of its kind open, it changes
// nothing.
Indentador::Bloque* Indentador::Cerrar(std::string_view palabra, Clave necesaria,
                                       std::string_view segunda) {
    if (!bloques_.empty() && bloques_.back().clave == necesaria) [[likely]] {
        return &bloques_.back();
    }
    std::string escrita(palabra);
    if (!segunda.empty()) {
        escrita.append(" ").append(segunda);
    }
    if (bloques_.empty()) {
        Rechazar(Motivo::BajoCero, lineaEntrada_, std::move(escrita), necesaria);
        return nullptr;
    }
    const Bloque& abierto = bloques_.back();
    Rechazar(Motivo::BloqueEquivocado, lineaEntrada_, std::move(escrita), NombreDe(abierto.clave),
             abierto.linea);
    for (std::size_t i = bloques_.size(); i-- > 0;) {
        if (bloques_[i].clave == necesaria) {
            bloques_.resize(i + 1);
            return &bloques_.back();
        }
    }
    return nullptr;
}

// An Else or a later Case: the block goes on, one width in from its header.
void Indentador::Retomar(Bloque& bloque) {
    bloque.reciente = ++aperturas_;
    nivelPendiente_ = bloque.cuerpo;
}

void Indentador::CerrarCon(const Palabra& end, const Palabra& cierra) {
    if (!CierraConEnd(cierra.clave)) {
        return;
    }
    if (cierra.clave == Clave::Select) {
        CerrarSelect(end.escrita, cierra.escrita);
        return;
    }
    if (Bloque* bloque = Cerrar(end.escrita, cierra.clave, cierra.escrita)) {
        nivel_ = nivelPendiente_ = bloque->nivel;
        bloques_.pop_back();
    }
}

// The first Case of a Select opens the Cases one Select width in; a later
// one stands where the first did.
void Indentador::AbrirCase() {
    const auto deSuSelect = [](const Bloque& b) {
        return b.clave == Clave::Case || b.clave == Clave::Select;
    };
    if (bloques_.empty() || !deSuSelect(bloques_.back())) {
        const auto selectAbierto = std::find_if(bloques_.rbegin(), bloques_.rend(), deSuSelect);
        Rechazar(bloques_.empty() ? Motivo::BajoCero : Motivo::BloqueEquivocado, lineaEntrada_,
                 "Case", bloques_.empty() ? Clave::Select : NombreDe(bloques_.back().clave),
                 bloques_.empty() ? 0 : bloques_.back().linea);
        if (selectAbierto == bloques_.rend()) {
            return;
        }
        bloques_.erase(selectAbierto.base(), bloques_.end());
    }
    if (bloques_.back().clave == Clave::Case) {
        nivel_ = bloques_.back().nivel;
        Retomar(bloques_.back());
        return;
    }
    const Bloque select = bloques_.back();
    nivel_ = select.cuerpo;
    Abrir(Clave::Case, select.cuerpo, config_.Select);
    bloques_.back().linea = select.linea;
}

// End Select closes the Cases, if any came, and the Select.
void Indentador::CerrarSelect(std::string_view palabra, std::string_view segunda) {
    if (!bloques_.empty() && bloques_.back().clave == Clave::Case) {
        bloques_.pop_back();
    }
    if (Bloque* bloque = Cerrar(palabra, Clave::Select, segunda)) {
        nivel_ = nivelPendiente_ = bloque->nivel;
        bloques_.pop_back();
    }
}

// Conditional compilation keeps one branch: every branch starts from the
// blocks open at its #If, and after #End If the text goes on from where the
// first branch ended. #ElseIf, #Else and #End If stand where their #If
// stands, and the lines of a branch one If width in.
void Indentador::AbrirDirectiva(std::int32_t nivel) {
    directivas_.push_back({lineaEntrada_, nivel, Sumar(nivel, config_.AnchoDirectivas()),
                           ++aperturas_, bloques_, std::nullopt});
    nivelPendiente_ = directivas_.back().cuerpo;
}

void Indentador::SiguienteRama(std::string_view palabra) {
    if (directivas_.empty()) {
        Rechazar(Motivo::BajoCero, lineaEntrada_, std::string(palabra), Clave::NumeralIf);
        return;
    }
    Directiva& directiva = directivas_.back();
    AjustarRama(directiva);
    if (!directiva.finDeLaPrimera) {
        directiva.finDeLaPrimera = bloques_;
    }
    bloques_ = directiva.inicio;
    nivel_ = directiva.nivel;
    nivelPendiente_ = directiva.cuerpo;
}

void Indentador::CerrarDirectiva(std::string_view palabra) {
    if (directivas_.empty()) {
        Rechazar(Motivo::BajoCero, lineaEntrada_, std::string(palabra), Clave::NumeralIf);
        return;
    }
    Directiva directiva = std::move(directivas_.back());
    directivas_.pop_back();
    AjustarRama(directiva);
    if (directiva.finDeLaPrimera) {
        bloques_ = std::move(*directiva.finDeLaPrimera);
    }
    nivel_ = directiva.nivel;
    nivelPendiente_ = NivelDeContexto();
}

// A block opened in a branch and left open there goes on after the #End If,
// where its closer stands: its header and the lines after it in the branch
// stand where the #If does, not one step in.
void Indentador::AjustarRama(const Directiva& directiva) {
    const std::int32_t paso = directiva.cuerpo - directiva.nivel;
    const auto abiertoEnLaRama = [&](const Bloque& b) { return b.abierto > directiva.abierto; };
    const auto primero = std::find_if(bloques_.begin(), bloques_.end(), abiertoEnLaRama);
    if (paso == 0 || primero == bloques_.end()) {
        return;
    }
    const auto quitar = [&](std::int32_t& nivel) {
        if (__builtin_sub_overflow(nivel, paso, &nivel)) {
            Detener(Motivo::Desbordamiento);
        }
    };
    // The empty line put above the first header stands before it, where an
    // empty line already there would stay: it does not move.
    for (std::size_t i = primero->pendiente; i < retenidos_.size(); ++i) {
        quitar(retenidos_[i].nivel);
        if (i > primero->pendiente) {
            quitar(retenidos_[i].nivelVacia);
        }
    }
    // An empty line right before the line that ends the branch would stand
    // with the lines moved.
    quitar(nivelDeUnaVacia_);
    for (auto b = primero; b != bloques_.end(); ++b) {
        quitar(b->nivel);
        quitar(b->cuerpo);
    }
}

// Where the text goes on after an #End If: in the innermost block, or in the
// innermost #If if that was opened inside it.
std::int32_t Indentador::NivelDeContexto() const {
    const Bloque* bloque = bloques_.empty() ? nullptr : &bloques_.back();
    const Directiva* directiva = directivas_.empty() ? nullptr : &directivas_.back();
    if (directiva != nullptr && (bloque == nullptr || directiva->abierto > bloque->reciente)) {
        return directiva->cuerpo;
    }
    return bloque != nullptr ? bloque->cuerpo : 0;
}

// Where a line stands in the project's style: the directives of conditional
// compilation, procedure attribute lines and labels at column 0, a numbered
// line's number there.
Indentador::Margen Indentador::MargenDe(std::string_view linea) const {
    const char primera = linea.front();
    if (config_.DirectivasAlMargen && primera == '#') {
        const std::string_view palabra = linea.substr(0, linea.find(' '));
        for (const std::string_view directiva : {"#if", "#elseif", "#else", "#end", "#const"}) {
            if (texto::EsPalabra(palabra, directiva)) {
                return Margen::Columna;
            }
        }
    }
    if (!atributoVisto_) {
        return Margen::Ninguno;
    }
    if (config_.AtributosAlMargen && (primera == 'A' || primera == 'a') &&
        EsLineaDeAtributo(linea)) {
        return Margen::Columna;
    }
    if (config_.EtiquetasAlMargen) {
        std::size_t digitos = 0;
        while (digitos < linea.size() && EsDigito(linea[digitos])) {
            ++digitos;
        }
        if (digitos > 0 && (digitos == linea.size() || linea[digitos] == ' ')) {
            return Margen::Numero;
        }
        if (InicioDeSentencias(linea) > 0) {
            return Margen::Columna;
        }
    }
    return Margen::Ninguno;
}

// What a line is to the routine below it: a comment and a directive of
// conditional compilation belong to it, and so does a routine's header, with
// the attribute lines under it, followed by a directive (the header of
// another branch).
Indentador::Tipo Indentador::TipoDe(std::string_view linea) const {
    if (linea.empty()) {
        return Tipo::Vacia;
    }
    if (!atributoVisto_) {
        return Tipo::Otra;
    }
    const char primera = linea.front();
    if (primera == '\'') {
        return EsMarca(linea) ? Tipo::Otra : Tipo::Comentario;
    }
    if (primera == '#') {
        return Tipo::Directiva;
    }
    if (cabeceraDeRutina_) {
        return Tipo::Cabecera;
    }
    if ((primera == 'r' || primera == 'R') && texto::EsPalabra(linea.substr(0, 3), "rem") &&
        (linea.size() == 3 || linea[3] == ' ')) {
        return Tipo::Comentario;
    }
    // An attribute line counts only under a header; elsewhere it is any line.
    if (adjuntas_ && adjuntas_->trasCabecera && EsLineaDeAtributo(linea)) {
        return Tipo::Atributo;
    }
    return Tipo::Otra;
}

// The empty line before a routine goes above the lines that belong to it,
// and only where none stands there yet: an empty line already there counts.
// It is written as the formatting writes any empty line in its place, so
// that the next formatting finds it as it is.
void Indentador::PonerVaciaEncima(Renglon& renglon) {
    if (adjuntas_ && !adjuntas_->trasCabecera) {
        if (!adjuntas_->vaciaEncima && adjuntas_->nivel >= 0) {
            Renglon& primera = retenidos_[adjuntas_->inicio];
            primera.vaciaEncima = true;
            primera.nivelVacia = adjuntas_->nivel;
            adjuntas_->vaciaEncima = true;
        }
        return;
    }
    if (!ultimaVacia_) {
        renglon.vaciaEncima = true;
        renglon.nivelVacia = nivelDeUnaVacia_;
        ultimaVacia_ = true;
    }
}

// Follows the lines that may belong to the next routine: `inicio` is where
// this one goes among the held lines.
void Indentador::Adjuntar(Tipo tipo, std::size_t inicio) {
    const std::int32_t nivelDeUnaVacia = nivelDeUnaVacia_;
    const bool abiertas = adjuntas_ && !adjuntas_->trasCabecera;
    switch (tipo) {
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
        case Tipo::Atributo:  // under a header it goes with it
            if (!adjuntas_ || !adjuntas_->trasCabecera) {
                adjuntas_.reset();
            }
            break;
        case Tipo::Vacia:
        case Tipo::Otra:
            adjuntas_.reset();
            break;
    }
}

// Only the first line that may not be written is told: the one with the
// smallest number, as lines held back are written after later ones are read.
void Indentador::Rechazar(Motivo motivo, std::size_t linea, std::string palabra, Clave bloque,
                          std::size_t lineaDelBloque) {
    if (rechazo_.motivo == Motivo::Ninguno || linea < rechazo_.linea) {
        rechazo_ = {motivo, linea, std::move(palabra), std::string(PalabraDe(bloque).escrita),
                    lineaDelBloque};
    }
}

void Indentador::Entregar(const Renglon& renglon, std::string_view bytes) {
    if (!directivas_.empty() || adjuntas_) {
        Retener(renglon, bytes);
        return;
    }
    SoltarRetenidos();
    Escribir(renglon, bytes);
}

void Indentador::Retener(const Renglon& renglon, std::string_view bytes) {
    Renglon& retenido = retenidos_.emplace_back(renglon);
    retenido.largo = bytes.size();
    const bool enLaFuente = bytes.data() >= fuente_.data() &&
                            bytes.data() + bytes.size() <= fuente_.data() + fuente_.size();
    if (enLaFuente || bytes.empty()) {
        retenido.datos = bytes.data();
        return;
    }
    retenido.datos = nullptr;
    retenido.desde = retenido_.size();
    retenido_.append(bytes);
}

void Indentador::SoltarRetenidos() {
    for (const Renglon& renglon : retenidos_) {
        const char* datos =
            renglon.datos != nullptr ? renglon.datos : retenido_.data() + renglon.desde;
        Escribir(renglon, std::string_view(datos, renglon.largo));
    }
    retenidos_.clear();
    retenido_.clear();
}

// The first physical line goes where the joined one would; each following
// one moves by as many spaces as the first did, never past the margin, and
// keeps its " _". A last line left empty stays empty.
void Indentador::EscribirPiezas(Renglon renglon, const Origen& origen) {
    const std::span<const Pieza> piezas = origen.piezas;
    const auto primera = static_cast<std::int64_t>(piezas.front().sangria);
    renglon.forma = Renglon::Forma::Texto;
    renglon.margen = Margen::Ninguno;  // the lines keep their offsets from the first
    for (std::size_t k = 0; k < piezas.size(); ++k) {
        const bool ultima = k + 1 == piezas.size();
        const std::string_view parte = origen.unida.substr(piezas[k].inicio, piezas[k].largo);
        renglon.desvio = static_cast<std::int64_t>(piezas[k].sangria) - primera;
        renglon.sangria = piezas[k].sangria;
        renglon.numero = origen.numero + k;
        renglon.guion = !ultima;
        Entregar(renglon, ultima ? texto::RecortarLinea(parte, salto_.size() == 1) : parte);
        renglon.vaciaEncima = false;
    }
}

// A statement line as most are: at its level, which fits.
void Indentador::EscribirSentencia(std::string_view linea, const Origen& origen) {
    if (nivel_ < 0 || nivel_ > kSangriaMaxima ||
        static_cast<std::size_t>(nivel_) + linea.size() > kLargoMaximoLinea) [[unlikely]] {
        const auto forma = linea.empty() ? Renglon::Forma::Vacio : Renglon::Forma::Texto;
        Escribir(Renglon{forma, Margen::Ninguno, false, false, nivel_, 0, 0, origen.sangria,
                         origen.numero, nullptr, 0, 0},
                 linea);
        return;
    }
    if (observador_) {
        observador_(origen.numero, nivel_);
    }
    const std::size_t separador = hayEscrito_ ? salto_.size() : 0;
    hayEscrito_ = true;
    const auto sangria = static_cast<std::size_t>(nivel_);
    char* destino = HacerLugar(separador + sangria + linea.size());
    // The break, the spaces and a short line go as blocks of fixed size,
    // with no call: the room after each is written over by the next, or
    // cut at the end.
    destino[0] = salto_.front();
    destino[1] = salto_.back();
    destino += separador;
    if (sangria <= kHolgura) {
        std::memset(destino, ' ', kHolgura);
    } else {
        std::memset(destino, ' ', sangria);
    }
    destino += sangria;
    // A line in the input with that much of the input after it, as most.
    const bool corta =
        linea.size() <= kHolgura && linea.data() >= fuente_.data() &&
        fuente_.data() + fuente_.size() - linea.data() >= static_cast<std::ptrdiff_t>(kHolgura);
    if (corta) {
        std::memcpy(destino, linea.data(), kHolgura);
    } else if (!linea.empty()) {
        std::memcpy(destino, linea.data(), linea.size());
    }
}

// One physical line, at its level: a line below level zero gets one
// apostrophe per missing space instead. A line that would pass what the
// editor loads with its indentation gets as much as fits, and no less than
// it had; one already longer in the input keeps its own.
void Indentador::Escribir(const Renglon& renglon, std::string_view bytes) {
    const auto separar = [&] {
        const std::size_t separador = hayEscrito_ ? salto_.size() : 0;
        hayEscrito_ = true;
        return separador;
    };
    const auto espacios = [&](std::int64_t cuantos, char relleno, std::size_t resto) {
        const std::size_t separador = separar();
        char* destino = HacerLugar(separador + static_cast<std::size_t>(cuantos) + resto);
        destino = std::copy_n(salto_.data(), separador, destino);
        return std::fill_n(destino, cuantos, relleno);
    };
    if (renglon.vaciaEncima && renglon.nivelVacia >= 0) {
        if (renglon.nivelVacia > kSangriaMaxima) {
            Rechazar(Motivo::SangriaExcesiva, renglon.numero);
        }
        espacios(renglon.nivelVacia, ' ', 0);
    }
    if (renglon.margen == Margen::Numero) {
        EscribirNumerada(renglon, bytes);
        return;
    }
    if (renglon.nivel < 0 && renglon.margen == Margen::Ninguno) {
        Rechazar(Motivo::BajoCero, renglon.numero);
    }
    const std::size_t largo = bytes.size() + (renglon.guion ? 1 : 0);
    std::int64_t sangria = 0;
    char relleno = ' ';
    switch (renglon.forma) {
        case Renglon::Forma::Intacto:
            break;
        case Renglon::Forma::Vacio:
        case Renglon::Forma::Texto:
            if (renglon.margen == Margen::Columna) {
                break;
            }
            if (renglon.nivel < 0) {
                sangria = -static_cast<std::int64_t>(renglon.nivel);
                relleno = '\'';
                break;
            }
            if (renglon.forma == Renglon::Forma::Texto && bytes.empty()) {
                break;
            }
            sangria = std::max<std::int64_t>(0, renglon.nivel + renglon.desvio);
            if (sangria + static_cast<std::int64_t>(largo) >
                static_cast<std::int64_t>(kLargoMaximoLinea)) {
                sangria = std::max<std::int64_t>(static_cast<std::int64_t>(renglon.sangria),
                                                 static_cast<std::int64_t>(kLargoMaximoLinea) -
                                                     static_cast<std::int64_t>(largo));
            }
            if (sangria > kSangriaMaxima) {
                Rechazar(Motivo::SangriaExcesiva, renglon.numero);
            }
            break;
    }
    if (observador_) {
        observador_(renglon.numero,
                    renglon.forma == Renglon::Forma::Intacto
                        ? std::nullopt
                        : std::optional<std::int64_t>(relleno == ' ' ? sangria : 0));
    }
    char* destino = espacios(sangria, relleno, largo);
    destino = std::copy_n(bytes.data(), bytes.size(), destino);
    if (renglon.guion) {
        *destino = '_';
    }
}

// A numbered line: its number at column 0, then spaces up to the column its
// statement would stand at without it, one at least, as many as fit.
void Indentador::EscribirNumerada(const Renglon& renglon, std::string_view bytes) {
    if (renglon.nivel < 0) {
        Rechazar(Motivo::BajoCero, renglon.numero);
    }
    std::size_t digitos = 0;
    while (digitos < bytes.size() && EsDigito(bytes[digitos])) {
        ++digitos;
    }
    const std::string_view sentencia =
        texto::RecortarLinea(bytes.substr(digitos), salto_.size() == 1);
    std::int64_t espacios = 0;
    if (!sentencia.empty()) {
        const auto columna = static_cast<std::int64_t>(std::max<std::int32_t>(renglon.nivel, 0));
        const auto cabe = static_cast<std::int64_t>(kLargoMaximoLinea) -
                          static_cast<std::int64_t>(digitos + sentencia.size());
        espacios =
            std::max<std::int64_t>(1, std::min(columna - static_cast<std::int64_t>(digitos), cabe));
    }
    if (observador_) {
        observador_(renglon.numero, 0);  // the number stands at the margin
    }
    const std::size_t separador = hayEscrito_ ? salto_.size() : 0;
    hayEscrito_ = true;
    char* destino =
        HacerLugar(separador + digitos + static_cast<std::size_t>(espacios) + sentencia.size());
    destino = std::copy_n(salto_.data(), separador, destino);
    destino = std::copy_n(bytes.data(), digitos, destino);
    destino = std::fill_n(destino, espacios, ' ');
    std::copy_n(sentencia.data(), sentencia.size(), destino);
}

// A text that holds anything ends with its last line and one break. In a
// text whose break is LF alone, a last line that ends in CR gets none: the
// two would read as CR LF, and the next formatting would take the text for
// one of the other break. Unless no LF is left (the lines were joined into
// one): the next formatting reads such a text as one of CR LF whatever ends
// it, so it gets the CR LF that formatting would give it.
void Indentador::TerminarConSalto() {
    if (escrito_ == 0) {
        return;
    }
    std::string_view salto = salto_;
    if (salto.size() == 1 && texto_[escrito_ - 1] == '\r') [[unlikely]] {
        if (std::memchr(texto_.data(), '\n', escrito_) != nullptr) {
            return;
        }
        salto = TextoSalto(SaltoLinea::CrLf);
    }
    char* destino = HacerLugar(salto.size());
    std::copy_n(salto.data(), salto.size(), destino);
}

// The first line that may not be written outweighs blocks left open at the
// end, which often only follow from it. Of those, the innermost is told, by
// the line that opened it.
TextoIndentado Indentador::Resultado() && {
    SoltarRetenidos();
    TerminarConSalto();
    TextoIndentado resultado;
    texto_.resize(escrito_);
    resultado.texto = std::move(texto_);
    Veredicto& v = resultado.veredicto;
    if (rechazo_.motivo != Motivo::Ninguno) {
        v = std::move(rechazo_);
        return resultado;
    }
    const Bloque* bloque = bloques_.empty() ? nullptr : &bloques_.back();
    const Directiva* directiva = directivas_.empty() ? nullptr : &directivas_.back();
    if (directiva != nullptr && (bloque == nullptr || directiva->abierto > bloque->abierto)) {
        v = {Motivo::Desbalanceado, directiva->linea, {}, "#If", 0};
    } else if (bloque != nullptr) {
        v = {Motivo::Desbalanceado,
             bloque->linea,
             {},
             std::string(PalabraDe(NombreDe(bloque->clave)).escrita),
             0};
    }
    return resultado;
}

// Where the next `bytes` go, with kHolgura bytes more of room after them.
// The text is kept larger than what is written, and cut to size at the end,
// so that a line costs a few plain copies; it grows by steps, none of them
// zeroed, as all is written over. It stops before it grows past its limit
// rather than after.
char* Indentador::HacerLugar(std::size_t bytes) {
    if (bytes > tamanoMaximo_ - escrito_) {
        Detener(Motivo::MemoriaInsuficiente);
    }
    if (escrito_ + bytes + kHolgura > texto_.size()) {
        constexpr std::size_t kPaso = 64 * 1024;
        AlargarSinRellenar(texto_,
                           std::min(std::max(texto_.size() + kPaso, escrito_ + bytes + kHolgura),
                                    tamanoMaximo_ + kHolgura));
    }
    char* destino = texto_.data() + escrito_;
    escrito_ += bytes;
    return destino;
}

std::int32_t Indentador::Sumar(std::int32_t a, std::int32_t b) const {
    std::int32_t suma;
    if (__builtin_add_overflow(a, b, &suma)) {
        Detener(Motivo::Desbordamiento);
    }
    return suma;
}

void Indentador::Detener(Motivo motivo, std::string palabra) const {
    throw Detencion({motivo, lineaEntrada_, std::move(palabra), {}, 0});
}

}  // namespace sangrix
