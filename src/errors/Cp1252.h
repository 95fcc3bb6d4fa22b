#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between UTF-8 and Windows-1252, the code page of the files that
// Visual Basic 6 writes. Kept here, without Qt, so that every layer uses one.
namespace sangrix::cp1252 {

// The character that `byte` stands for; the five bytes that Windows-1252
// leaves undefined (81, 8D, 8F, 90, 9D) stand for the C1 control of the
// same value.
char32_t CaracterDe(unsigned char byte) noexcept;

// The byte that stands for `c`, or none when Windows-1252 cannot hold it.
std::optional<char> ByteDe(char32_t c) noexcept;

// A character that Windows-1252 cannot hold becomes "?"; so does a byte
// sequence that is not valid UTF-8.
std::string DesdeUtf8(std::string_view utf8);

// Every byte maps to one character; the five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) map to the C1 control of the same value.
std::string HaciaUtf8(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (plain ASCII is).
bool EsUtf8Valido(std::string_view bytes) noexcept;

}  // namespace sangrix::cp1252
