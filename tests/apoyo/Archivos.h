#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace sangrix::prueba {

// A path as a test holds it: a std::filesystem::path, a std::string or a
// QString. Qt's types are taken by what they offer, not by name, since the
// engine's and the platform's tests link no Qt.
struct RutaDePrueba {
    template <typename T>
    requires std::constructible_from<std::filesystem::path, const T&> RutaDePrueba(const T& r)
        : ruta(r) {}
    template <typename T>
    requires requires(const T& r) { r.toStdU16String(); }
    RutaDePrueba(const T& r) : ruta(r.toStdU16String()) {}

    std::filesystem::path ruta;
};

// Bytes as a test holds them: a std::string, a literal or a QByteArray,
// NULs and all.
struct BytesDePrueba {
    template <typename T>
    requires requires(const T& b) { b.constData(); }
    BytesDePrueba(const T& b) : bytes(b.constData(), static_cast<std::size_t>(b.size())) {}
    template <typename T>
    requires(std::convertible_to<const T&, std::string_view> &&
             !requires(const T& b) { b.constData(); }) BytesDePrueba(const T& b)
        : bytes(b) {}

    std::string_view bytes;
};

// A path as the programs name it in messages and windows: with a backslash
// between folders on Windows, as the system writes paths there.
inline std::string Mostrada(std::string ruta) {
#ifdef _WIN32
    std::replace(ruta.begin(), ruta.end(), '/', '\\');
#endif
    return ruta;
}

// Puts exactly `bytes` in the file, in place of what it held.
inline void Escribir(const RutaDePrueba& ruta, const BytesDePrueba& bytes) {
    std::ofstream archivo(ruta.ruta, std::ios::binary | std::ios::trunc);
    archivo.write(bytes.bytes.data(), static_cast<std::streamsize>(bytes.bytes.size()));
    archivo.close();
    EXPECT_TRUE(archivo) << "could not write " << ruta.ruta;
}

// The file's bytes, as a string so that a failure shows them as text, or
// "<sin archivo>" where there is no regular file to read. A pipe is not
// opened: that would wait for a writer.
inline std::string Leer(const RutaDePrueba& ruta) {
    std::error_code error;
    std::ifstream archivo;
    if (std::filesystem::is_regular_file(ruta.ruta, error)) {
        archivo.open(ruta.ruta, std::ios::binary);
    }
    if (!archivo.is_open()) {
        return "<sin archivo>";
    }
    std::ostringstream bytes;
    bytes << archivo.rdbuf();
    return std::move(bytes).str();
}

}  // namespace sangrix::prueba
