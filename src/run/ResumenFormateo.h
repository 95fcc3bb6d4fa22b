#pragma once

#include <QString>
#include <string>
#include <vector>

namespace sangrix {

// A file the engine would not have written, and why (with its line).
struct ArchivoRechazado {
    QString ruta;
    std::string motivo;
};

// What one formatting run did.
struct ResumenFormateo {
    bool empezado = false;  // false: not confirmed, or the settings could not be used
    int escritos = 0;
    int sinCambios = 0;
    std::vector<ArchivoRechazado> rechazados;
    int fallidos = 0;
    QString tiempo;  // the elapsed time, "hh:mm:ss"; empty when it did not start
    int senal = 0;   // the signal (SIGINT, SIGTERM) that stopped it; 0 when none
};

}  // namespace sangrix
