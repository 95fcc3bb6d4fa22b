#include "CitarNombre.h"

#include <algorithm>

namespace sangrix {

namespace {

bool EsDeControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool HayQueCitar(std::string_view nombre) {
    return nombre.starts_with('"') || std::any_of(nombre.begin(), nombre.end(), EsDeControl);
}

std::string CitarNombre(std::string_view nombre) {
    if (!HayQueCitar(nombre)) {
        return std::string(nombre);
    }
    std::string citado = "\"";
    for (const char c : nombre) {
        switch (c) {
            case '\a':
                citado += "\\a";
                break;
            case '\b':
                citado += "\\b";
                break;
            case '\t':
                citado += "\\t";
                break;
            case '\n':
                citado += "\\n";
                break;
            case '\v':
                citado += "\\v";
                break;
            case '\f':
                citado += "\\f";
                break;
            case '\r':
                citado += "\\r";
                break;
            case '"':
                citado += "\\\"";
                break;
            case '\\':
                citado += "\\\\";
                break;
            default:
                if (EsDeControl(c)) {
                    const auto byte = static_cast<unsigned char>(c);
                    citado += '\\';
                    citado += static_cast<char>('0' + (byte >> 6));
                    citado += static_cast<char>('0' + ((byte >> 3) & 7));
                    citado += static_cast<char>('0' + (byte & 7));
                } else {
                    citado += c;
                }
        }
    }
    return citado + "\"";
}

}  // namespace sangrix
