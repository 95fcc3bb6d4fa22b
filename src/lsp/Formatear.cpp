#include "Formatear.h"

#include <optional>

#include "BytesDelDocumento.h"
#include "LineasDelMotor.h"
#include "Posiciones.h"
#include "engine/SangriaDeLineas.h"
#include "run/EsCodigoVb.h"

namespace sangrix::lsp {

namespace {

// The closers whose last letter asks for their line's indentation, as they
// stand at the start of their line, lowercased.
constexpr const char* kCierres[] = {
    "end if",   "end sub",  "end function", "end property", "end select", "end with",
    "end type", "end enum", "next",         "loop",         "wend",       "case",
    "else",     "elseif",   "#else",        "#elseif",      "#end if",
};

bool SoloBlancos(std::string_view bytes, std::size_t inicio, std::size_t fin) {
    return bytes.substr(inicio, fin - inicio).find_first_not_of(" \t") == std::string_view::npos;
}

// The change that puts `espacios` spaces in front of the line [inicio, fin)
// in place of those it has; none when it has as many.
void Sangrar(std::string_view bytes, std::size_t inicio, std::size_t fin, std::int32_t espacios,
             std::vector<Cambio>& cambios) {
    std::size_t delante = inicio;
    while (delante < fin && bytes[delante] == ' ') {
        ++delante;
    }
    if (delante - inicio != static_cast<std::size_t>(espacios)) {
        cambios.push_back({inicio, delante, std::string(static_cast<std::size_t>(espacios), ' ')});
    }
}

bool TerminaUnCierre(const QString& texto, qsizetype inicio, qsizetype cursor) {
    const QString escrito = texto.mid(inicio, cursor - inicio).trimmed().toLower();
    for (const char* cierre : kCierres) {
        if (escrito == QLatin1String(cierre)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Formateo Formatear(const QString& texto, const ConfigIndentacion& config) {
    Dictamen dictamen = Dictaminar(texto, config);
    Formateo formateo;
    if (dictamen.formateado) {
        formateo.cambios = CambiosMinimos(dictamen.bytes, *dictamen.formateado);
    }
    formateo.problemas = std::move(dictamen.problemas);
    return formateo;
}

Formateo FormatearRango(const QString& texto, qsizetype primera, qsizetype ultima,
                        const ConfigIndentacion& config) {
    const BytesDelDocumento documento = BytesDe(texto);
    Formateo formateo;
    if (documento.ajeno) {
        formateo.problemas.push_back(ProblemaDeCaracter(texto, *documento.ajeno));
        return formateo;
    }
    const std::string& bytes = documento.bytes;
    const TextoDelMotor motor = ParaElMotor(bytes, EsCodigoVb(bytes));
    const SangriasDelTexto sangrias = SangriaDeLineas(motor.texto, config);
    if (!Escribible(sangrias.veredicto)) {
        formateo.problemas.push_back(ProblemaDelVeredicto(sangrias.veredicto, motor, bytes));
        return formateo;
    }
    const LineasDelMotor lineas(motor);
    const MapaDeLineas mapa(texto);
    for (qsizetype l = std::max<qsizetype>(primera, 0); l <= ultima && l < mapa.Lineas(); ++l) {
        const std::optional<std::size_t> linea =
            lineas.LineaQueEmpiezaEn(static_cast<std::size_t>(mapa.Inicio(l)));
        if (!linea || sangrias.lineas[*linea].conservada) {
            continue;
        }
        const std::size_t inicio = lineas.Inicio(*linea);
        const std::size_t fin = lineas.Fin(*linea);
        Sangrar(bytes, inicio, fin, sangrias.lineas[*linea].espacios, formateo.cambios);
    }
    return formateo;
}

std::vector<Cambio> FormatearAlEscribir(const QString& texto, qsizetype linea, qsizetype cursor,
                                        const QString& tecla, const ConfigIndentacion& config) {
    const MapaDeLineas mapa(texto);
    if (linea < 0 || linea >= mapa.Lineas()) {
        return {};
    }
    std::vector<qsizetype> porSangrar;
    if (tecla == QLatin1String("\n")) {
        if (linea > 0) {
            porSangrar.push_back(linea - 1);
        }
        porSangrar.push_back(linea);
    } else if (TerminaUnCierre(texto, mapa.Inicio(linea), cursor)) {
        porSangrar.push_back(linea);
    } else {
        return {};
    }

    // The levels at a line follow from the lines above it alone.
    const std::string bytes = BytesDe(texto).bytes;
    const TextoDelMotor motor =
        ParaElMotor(std::string_view(bytes).substr(0, static_cast<std::size_t>(mapa.Fin(linea))),
                    EsCodigoVb(bytes));
    const SangriasDelTexto sangrias = SangriaDeLineas(motor.texto, config);
    const LineasDelMotor lineas(motor);
    std::vector<Cambio> cambios;
    for (const qsizetype l : porSangrar) {
        const std::optional<std::size_t> delMotor =
            lineas.LineaQueEmpiezaEn(static_cast<std::size_t>(mapa.Inicio(l)));
        if (!delMotor) {
            continue;
        }
        const SangriaDeLinea& sangria = sangrias.lineas[*delMotor];
        if (sangria.conservada || sangria.continuacion) {
            continue;
        }
        const std::size_t inicio = lineas.Inicio(*delMotor);
        const std::size_t fin = lineas.Fin(*delMotor);
        // The new line stands where a statement typed on it would, whatever
        // blanks the editor put on it.
        if (l == linea && SoloBlancos(bytes, inicio, fin)) {
            if (bytes.substr(inicio, fin - inicio) !=
                std::string(static_cast<std::size_t>(sangria.espacios), ' ')) {
                cambios.push_back(
                    {inicio, fin, std::string(static_cast<std::size_t>(sangria.espacios), ' ')});
            }
            continue;
        }
        Sangrar(bytes, inicio, fin, sangria.espacios, cambios);
    }
    return cambios;
}

QStringList TeclasDeCierre() {
    QStringList teclas;
    for (const char* cierre : kCierres) {
        const QChar ultima = QLatin1Char(cierre[std::char_traits<char>::length(cierre) - 1]);
        for (const QChar tecla : {ultima, ultima.toUpper()}) {
            if (!teclas.contains(tecla)) {
                teclas << tecla;
            }
        }
    }
    return teclas;
}

}  // namespace sangrix::lsp
