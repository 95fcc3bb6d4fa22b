#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace sangrix {

// A path as the bytes the platform layer takes: the file system's own on
// POSIX systems, UTF-8 on Windows (which the layer turns into UTF-16: the
// ANSI code page would lose every name outside it).
inline std::string RutaDelSistema(const QString& ruta) {
#ifdef _WIN32
    return ruta.toStdString();
#else
    return QFile::encodeName(ruta).toStdString();
#endif
}

inline QString RutaDeTexto(const std::string& ruta) {
#ifdef _WIN32
    return QString::fromStdString(ruta);
#else
    return QFile::decodeName(QByteArray::fromStdString(ruta));
#endif
}

// The same path for std::filesystem.
inline std::filesystem::path RutaDeArchivos(const QString& ruta) {
#ifdef _WIN32
    return std::filesystem::path(ruta.toStdWString());
#else
    return std::filesystem::path(RutaDelSistema(ruta));
#endif
}

// A name std::filesystem gives, as the bytes RutaDeTexto takes.
inline std::string NombreDeArchivos(const std::filesystem::path& nombre) {
#ifdef _WIN32
    const std::u8string utf8 = nombre.u8string();
    return {utf8.begin(), utf8.end()};
#else
    return nombre.string();
#endif
}

}  // namespace sangrix
