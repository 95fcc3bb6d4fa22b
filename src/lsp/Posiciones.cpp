#include "Posiciones.h"

#include <algorithm>

namespace sangrix::lsp {

namespace {

// The units one character takes, starting at `i`: a pair of surrogates is
// one character.
qsizetype Largo(const QString& texto, qsizetype i, Codificacion codificacion) {
    const char16_t c = texto[i].unicode();
    const bool par = QChar::isHighSurrogate(c) && i + 1 < texto.size() &&
                     QChar::isLowSurrogate(texto[i + 1].unicode());
    switch (codificacion) {
        case Codificacion::Utf16:
            return par ? 2 : 1;
        case Codificacion::Utf32:
            return 1;
        case Codificacion::Utf8:
            return par ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    return 1;
}

qsizetype UnidadesDelCaracter(const QString& texto, qsizetype i) {
    return Largo(texto, i, Codificacion::Utf16);
}

}  // namespace

Codificacion ElegirCodificacion(const QJsonArray& delCliente) {
    for (const QJsonValue& nombre : delCliente) {
        for (const Codificacion c :
             {Codificacion::Utf16, Codificacion::Utf8, Codificacion::Utf32}) {
            if (nombre.toString() == NombreDe(c)) {
                return c;
            }
        }
    }
    return Codificacion::Utf16;
}

QString NombreDe(Codificacion codificacion) {
    switch (codificacion) {
        case Codificacion::Utf8:
            return QStringLiteral("utf-8");
        case Codificacion::Utf32:
            return QStringLiteral("utf-32");
        case Codificacion::Utf16:
            break;
    }
    return QStringLiteral("utf-16");
}

QJsonObject JsonDe(Posicion posicion) {
    return {{"line", static_cast<qint64>(posicion.linea)},
            {"character", static_cast<qint64>(posicion.caracter)}};
}

std::optional<Posicion> PosicionDeJson(const QJsonValue& valor) {
    const QJsonValue linea = valor[QLatin1String("line")];
    const QJsonValue caracter = valor[QLatin1String("character")];
    const auto entero = [](const QJsonValue& v) -> std::optional<qsizetype> {
        if (!v.isDouble() || v.toDouble() < 0 ||
            v.toDouble() != static_cast<double>(v.toInteger())) {
            return std::nullopt;
        }
        return static_cast<qsizetype>(v.toInteger());
    };
    const std::optional<qsizetype> l = entero(linea);
    const std::optional<qsizetype> c = entero(caracter);
    if (!l || !c) {
        return std::nullopt;
    }
    return Posicion{*l, *c};
}

QJsonObject RangoJson(Posicion inicio, Posicion fin) {
    return {{"start", JsonDe(inicio)}, {"end", JsonDe(fin)}};
}

MapaDeLineas::MapaDeLineas(const QString& texto) : texto_(texto) {
    inicios_.push_back(0);
    const QChar* datos = texto.constData();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (datos[i] == u'\n') {
            inicios_.push_back(i + 1);
        } else if (datos[i] == u'\r') {
            if (i + 1 < texto.size() && datos[i + 1] == u'\n') {
                ++i;
            }
            inicios_.push_back(i + 1);
        }
    }
}

qsizetype MapaDeLineas::Fin(qsizetype linea) const {
    if (linea + 1 >= Lineas()) {
        return texto_.size();
    }
    qsizetype fin = Inicio(linea + 1) - 1;  // at the LF or the lone CR
    if (texto_[fin] == u'\n' && fin > Inicio(linea) && texto_[fin - 1] == u'\r') {
        --fin;
    }
    return fin;
}

qsizetype MapaDeLineas::Indice(Posicion posicion, Codificacion codificacion) const {
    if (posicion.linea >= Lineas()) {
        return texto_.size();
    }
    const qsizetype fin = Fin(posicion.linea);
    qsizetype i = Inicio(posicion.linea);
    if (codificacion == Codificacion::Utf16) {
        return std::min(i + posicion.caracter, fin);
    }
    for (qsizetype contados = 0; i < fin;) {
        const qsizetype unidades = Largo(texto_, i, codificacion);
        if (contados + unidades > posicion.caracter) {
            break;
        }
        contados += unidades;
        i += UnidadesDelCaracter(texto_, i);
    }
    return i;
}

Posicion MapaDeLineas::PosicionDe(qsizetype indice, Codificacion codificacion) const {
    const auto despues = std::upper_bound(inicios_.begin(), inicios_.end(), indice);
    return PosicionDe(indice, codificacion, static_cast<qsizetype>(despues - inicios_.begin()) - 1);
}

Posicion MapaDeLineas::PosicionDe(qsizetype indice, Codificacion codificacion,
                                  qsizetype desde) const {
    qsizetype linea = desde;
    while (linea + 1 < Lineas() && Inicio(linea + 1) <= indice) {
        ++linea;
    }
    qsizetype i = Inicio(linea);
    if (codificacion == Codificacion::Utf16) {
        return {linea, indice - i};
    }
    qsizetype caracter = 0;
    while (i < indice) {
        caracter += Largo(texto_, i, codificacion);
        i += UnidadesDelCaracter(texto_, i);
    }
    return {linea, caracter};
}

}  // namespace sangrix::lsp
