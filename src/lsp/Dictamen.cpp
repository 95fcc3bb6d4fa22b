#include "Dictamen.h"

#include "BytesDelDocumento.h"
#include "engine/Lineas.h"
#include "run/EsCodigoVb.h"
#include "run/Juzgar.h"

namespace sangrix::lsp {

namespace {

// Line `numero` (1-based, of the engine's text) of the document, from its
// first character that is no space to its end; the document's start when
// the line is not in it.
Tramo TramoDeLinea(std::size_t numero, const TextoDelMotor& motor, std::string_view bytes) {
    const std::vector<std::size_t> inicios = InicioDeLineas(motor.texto);
    if (numero <= motor.lineasDelPrefijo || numero > inicios.size()) {
        return {};
    }
    const std::size_t inicio = inicios[numero - 1] - motor.prefijo;
    const std::string_view salto = TextoSalto(DetectarSalto(motor.texto));
    std::size_t fin = BuscarSalto(bytes, inicio, salto);
    fin = fin == std::string_view::npos ? bytes.size() : fin;
    std::size_t texto = inicio;
    while (texto < fin && bytes[texto] == ' ') {
        ++texto;
    }
    return {static_cast<qsizetype>(texto == fin ? inicio : texto), static_cast<qsizetype>(fin)};
}

}  // namespace

Problema ProblemaDeCaracter(const QString& texto, qsizetype indice) {
    const char32_t caracter = QChar::isHighSurrogate(texto[indice].unicode()) &&
                                      indice + 1 < texto.size() &&
                                      QChar::isLowSurrogate(texto[indice + 1].unicode())
                                  ? QChar::surrogateToUcs4(texto[indice], texto[indice + 1])
                                  : texto[indice].unicode();
    const qsizetype largo = caracter > 0xFFFF ? 2 : 1;
    const QString codigo =
        QStringLiteral("U+%1").arg(static_cast<uint>(caracter), 4, 16, QChar(u'0')).toUpper();
    const QString mensaje =
        caracter == 0
            ? QStringLiteral("el texto tiene un carácter nulo (U+0000): no es un archivo de texto")
            : QStringLiteral(
                  "el carácter «%1» (%2) no existe en Windows-1252, la página de "
                  "códigos de Visual Basic 6: el archivo no se formatea")
                  .arg(texto.mid(indice, largo), codigo);
    return {{indice, indice + largo}, mensaje};
}

Problema ProblemaDelVeredicto(const Veredicto& veredicto, const TextoDelMotor& motor,
                              std::string_view bytes) {
    // The message counts the lines of the document, not the engine's.
    Veredicto delDocumento = veredicto;
    for (std::size_t* linea : {&delDocumento.linea, &delDocumento.lineaDelBloque}) {
        if (*linea > motor.lineasDelPrefijo) {
            *linea -= motor.lineasDelPrefijo;
        }
    }
    Problema problema{TramoDeLinea(veredicto.linea, motor, bytes),
                      QString::fromStdString(DescribirMotivo(delDocumento))};
    if (veredicto.lineaDelBloque > 0 && veredicto.lineaDelBloque != veredicto.linea) {
        problema.bloque = TramoDeLinea(veredicto.lineaDelBloque, motor, bytes);
    }
    return problema;
}

Dictamen Dictaminar(const QString& texto, const ConfigIndentacion& config) {
    BytesDelDocumento documento = BytesDe(texto);
    Dictamen dictamen;
    if (documento.ajeno) {
        dictamen.problemas.push_back(ProblemaDeCaracter(texto, *documento.ajeno));
        dictamen.bytes = std::move(documento.bytes);
        return dictamen;
    }
    dictamen.bytes = std::move(documento.bytes);
    const TextoDelMotor motor = ParaElMotor(dictamen.bytes, EsCodigoVb(dictamen.bytes));
    const Juicio juicio = Juzgar(motor.texto, config);
    switch (juicio.desenlace) {
        case Desenlace::SinCambios:
            dictamen.formateado = dictamen.bytes;
            break;
        case Desenlace::PorFormatear:
            dictamen.formateado = juicio.formateado.texto.substr(motor.prefijo);
            break;
        default:
            dictamen.problemas.push_back(
                ProblemaDelVeredicto(juicio.formateado.veredicto, motor, dictamen.bytes));
            break;
    }
    return dictamen;
}

}  // namespace sangrix::lsp
