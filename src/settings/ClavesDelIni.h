#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "EntradasConfig.h"

namespace sangrix {

// A setting found in a settings file: its entry, where the store's reader
// finds its value (section and key as they are written there), its line.
struct ClaveDelIni {
    const config::Entrada* entrada;
    QString ruta;
    int linea;
};

// The settings that the INI text `contenido` holds, line by line. Keys and
// the section name are matched ignoring case. Only the section [Config],
// its keys (those of config::kEntradas), comments (";") and empty lines may
// stand there: anything else is a mistake that would otherwise pass as a
// default, so it throws Fallo "NOMBRE:LÍNEA: motivo", `nombre` being how the
// file is named; a text holding a NUL byte is no settings file (damaged).
std::vector<ClaveDelIni> LeerClavesDelIni(const QByteArray& contenido, const std::string& nombre);

}  // namespace sangrix
