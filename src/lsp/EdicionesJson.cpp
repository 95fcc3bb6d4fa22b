#include "EdicionesJson.h"

#include <charconv>

#include "errors/Cp1252.h"

namespace sangrix::lsp {

namespace {

void AnadirNumero(std::string& json, qsizetype numero) {
    char cifras[24];
    const auto [fin, error] = std::to_chars(std::begin(cifras), std::end(cifras), numero);
    json.append(cifras, static_cast<std::size_t>(fin - cifras));
}

void AnadirPosicion(std::string& json, Posicion posicion) {
    json += "{\"line\":";
    AnadirNumero(json, posicion.linea);
    json += ",\"character\":";
    AnadirNumero(json, posicion.caracter);
    json += '}';
}

}  // namespace

void AnadirCadenaJson(std::string& json, std::string_view bytes) {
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
            json += cp1252::HaciaUtf8(std::string_view(&byte, 1));
        }
    }
    json += '"';
}

std::string EdicionesJson(const std::vector<Cambio>& cambios, const QString& texto,
                          Codificacion codificacion) {
    std::string json;
    json.reserve(cambios.size() * 128 + 2);
    json += '[';
    if (!cambios.empty()) {
        const MapaDeLineas mapa(texto);
        // The changes are in order: each position is found from the last.
        qsizetype linea = 0;
        for (const Cambio& cambio : cambios) {
            json += json.size() > 1 ? ",{\"range\":{\"start\":" : "{\"range\":{\"start\":";
            const Posicion inicio =
                mapa.PosicionDe(static_cast<qsizetype>(cambio.inicio), codificacion, linea);
            const Posicion fin =
                mapa.PosicionDe(static_cast<qsizetype>(cambio.fin), codificacion, inicio.linea);
            linea = inicio.linea;
            AnadirPosicion(json, inicio);
            json += ",\"end\":";
            AnadirPosicion(json, fin);
            json += "},\"newText\":";
            AnadirCadenaJson(json, cambio.nuevo);
            json += '}';
        }
    }
    json += ']';
    return json;
}

}  // namespace sangrix::lsp
