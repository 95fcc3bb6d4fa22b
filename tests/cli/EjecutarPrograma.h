#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

namespace sangrix::prueba {

struct Ejecucion {
    int estado = -1;  // the exit status; -1 when it did not exit normally
    std::string salida;
    std::string errores;
};

// Runs `programa` with `argumentos` in the folder `carpeta`, with the
// environment of the tests and the file `entrada` as its standard input
// (none: an empty one), and gathers what it writes on both streams.
inline Ejecucion EjecutarPrograma(const std::string& programa,
                                  const std::vector<std::string>& argumentos,
                                  const std::string& carpeta, const std::string& entrada = {}) {
    QProcess proceso;
    // Made absolute, a path from the build gets the drive it lies on where
    // paths have drives.
    proceso.setProgram(QFileInfo(QString::fromStdString(programa)).absoluteFilePath());
    QStringList lista;
    for (const std::string& argumento : argumentos) {
        lista << QString::fromStdString(argumento);
    }
    proceso.setArguments(lista);
    proceso.setWorkingDirectory(QString::fromStdString(carpeta));
    proceso.setStandardInputFile(entrada.empty() ? QProcess::nullDevice()
                                                 : QString::fromStdString(entrada));
    Ejecucion ejecucion;
    proceso.start();
    if (!proceso.waitForFinished(-1)) {
        return ejecucion;
    }
    ejecucion.salida = proceso.readAllStandardOutput().toStdString();
    ejecucion.errores = proceso.readAllStandardError().toStdString();
    ejecucion.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    return ejecucion;
}

}  // namespace sangrix::prueba
