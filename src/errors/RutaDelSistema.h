#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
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

// A path as messages and the window show it, with the system's own
// separators (C:\App\x.bas, \\servidor\x on Windows), in the bytes the
// platform layer takes too.
inline std::string RutaParaMostrar(const QString& ruta) {
    return RutaDelSistema(QDir::toNativeSeparators(ruta));
}

// The same for a path already in those bytes.
inline std::string RutaNativa(std::string ruta) {
#ifdef _WIN32
    std::replace(ruta.begin(), ruta.end(), '/', '\\');
#endif
    return ruta;
}

// And with "/" between folders, as a diff names its files for patch and
// git apply on every system (elsewhere a backslash is a letter of a name).
inline std::string RutaConBarras(std::string ruta) {
#ifdef _WIN32
    std::replace(ruta.begin(), ruta.end(), '\\', '/');
#endif
    return ruta;
}

// A path given by the user or the system, in the form Qt and the program
// work with: "/" between folders on every system.
inline QString RutaInterna(const std::string& ruta) {
    return QDir::fromNativeSeparators(RutaDeTexto(ruta));
}

}  // namespace sangrix
