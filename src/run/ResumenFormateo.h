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
    // The ticked entries the run did not reach, stopped by a failure, the
    // person or a signal, as the log names them.
    std::vector<QString> noAlcanzados;
    bool detenido = false;  // the person stopped it
    QString copias;         // where the old bytes of the files it wrote are kept, if anywhere
    QString tiempo;         // the elapsed time, "hh:mm:ss"; empty when it did not start
    int senal = 0;          // the signal (SIGINT, SIGTERM) that stopped it; 0 when none
};

// The log line that sums a run up: "Escritos 3, ya formateados 1, no
// formateados 1, con error 0, en 00:00:02", with ", sin llegar a 2" before
// the time when entries were not reached.
std::string TextoResumen(const ResumenFormateo& resumen);

}  // namespace sangrix
