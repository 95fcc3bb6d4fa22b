#include "Cp1252.h"

#include <array>
#include <cstdint>

namespace sangrix::cp1252 {

namespace {

// Code points of the bytes 80 to 9F; the others are Latin-1.
constexpr std::array<char32_t, 32> kAltos{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AnadirUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; advances `i`. Gives -1 when malformed.
std::int32_t Decodificar(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int largo = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        largo = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        largo = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        largo = 4;
        c = b0 & 0x07;
    } else {
        ++i;
        return -1;
    }
    if (i + largo > s.size()) {
        i = s.size();
        return -1;
    }
    for (int k = 1; k < largo; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            i += k;
            return -1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += largo;
    const bool demasiadoLargo = (largo == 3 && c < 0x800) || (largo == 4 && c < 0x10000);
    if (demasiadoLargo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return -1;
    }
    return static_cast<std::int32_t>(c);
}

}  // namespace

char32_t CaracterDe(unsigned char byte) noexcept {
    return (byte >= 0x80 && byte <= 0x9F) ? kAltos[byte - 0x80] : byte;
}

std::optional<char> ByteDe(char32_t c) noexcept {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string DesdeUtf8(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::int32_t c = Decodificar(utf8, i);
        salida += c < 0 ? '?' : ByteDe(static_cast<char32_t>(c)).value_or('?');
    }
    return salida;
}

std::string HaciaUtf8(std::string_view bytes) {
    std::string salida;
    salida.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) {
        AnadirUtf8(salida, CaracterDe(static_cast<unsigned char>(b)));
    }
    return salida;
}

bool EsUtf8Valido(std::string_view bytes) noexcept {
    for (std::size_t i = 0; i < bytes.size();) {
        if (Decodificar(bytes, i) < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace sangrix::cp1252
