#include "EdicionesJson.h"

#include <charconv>

#include "errors/Cp1252.h"

namespace sangrix::lsp {

namespace {

void AnadirNumero(QByteArray& json, qsizetype numero) {
    char cifras[24];
    const auto [fin, error] = std::to_chars(std::begin(cifras), std::end(cifras), numero);
    json.append(cifras, fin - cifras);
}

void AnadirPosicion(QByteArray& json, Posicion posicion) {
    json += "{\"line\":";
    AnadirNumero(json, posicion.linea);
    json += ",\"character\":";
    AnadirNumero(json, posicion.caracter);
    json += '}';
}

void AnadirUtf8(QByteArray& json, char32_t c) {
    if (c < 0x800) {
        json += static_cast<char>(0xC0 | (c >> 6));
        json += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        json += static_cast<char>(0xE0 | (c >> 12));
        json += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        json += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

void AnadirCadenaJson(QByteArray& json, std::string_view bytes) {
    static constexpr char kCifras[] = "0123456789abcdef";
    json += '"';
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += byte;
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c < 0x20) {
            json += "\\u00";
            json += kCifras[c >> 4];
            json += kCifras[c & 0xF];
        } else if (c < 0x80) {
            json += byte;
        } else {
            AnadirUtf8(json, cp1252::CaracterDe(c));
        }
    }
    json += '"';
}

QByteArray EdicionesJson(const std::vector<Cambio>& cambios, const QString& texto,
                         Codificacion codificacion) {
    QByteArray json;
    json.reserve(static_cast<qsizetype>(cambios.size()) * 100 + 2);
    json += '[';
    if (!cambios.empty()) {
        const MapaDeLineas mapa(texto);
        for (const Cambio& cambio : cambios) {
            json += json.size() > 1 ? ",{\"range\":{\"start\":" : "{\"range\":{\"start\":";
            AnadirPosicion(json,
                           mapa.PosicionDe(static_cast<qsizetype>(cambio.inicio), codificacion));
            json += ",\"end\":";
            AnadirPosicion(json, mapa.PosicionDe(static_cast<qsizetype>(cambio.fin), codificacion));
            json += "},\"newText\":";
            AnadirCadenaJson(json, cambio.nuevo);
            json += '}';
        }
    }
    json += ']';
    return json;
}

}  // namespace sangrix::lsp
