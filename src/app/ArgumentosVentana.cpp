/*
 * Turns the window program's arguments into one request in a single pass from left to right. The
 * result built so far doubles as the parser's state: a stored project makes a second path an
 * error, and a stored error mutes later complaints while the scan goes on looking for help or
 * version.
 */
#include "ArgumentosVentana.h"

namespace sangrix {

ArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos) {
    using Pide = ArgumentosVentana::Pide;
    ArgumentosVentana leidos;
    bool opciones = true;
    for (const QString& argumento : argumentos) {
        if (opciones && argumento == QStringLiteral("--")) {
            // From here on even "-h" is taken as a path.
            opciones = false;
        } else if (opciones &&
                   (argumento == QStringLiteral("-h") || argumento == QStringLiteral("--help"))) {
            // Drops any earlier complaint: "-x --help" still gives Ayuda.
            return {Pide::Ayuda, {}, {}};
        } else if (opciones && (argumento == QStringLiteral("-V") ||
                                argumento == QStringLiteral("--version"))) {
            return {Pide::Version, {}, {}};
        } else if (leidos.pide == Pide::Error) {
            continue;  // keep the first complaint, but let help or version still win
        } else if (opciones && argumento.startsWith(u'-') && argumento != QStringLiteral("-")) {
            leidos = {Pide::Error, {}, QStringLiteral("opción desconocida: %1").arg(argumento)};
        } else if (!leidos.proyecto.isEmpty()) {
            leidos = {Pide::Error, {}, QStringLiteral("sobra el argumento: %1").arg(argumento)};
        } else {
            leidos.proyecto = argumento;
        }
    }
    return leidos;
}

QString TextoAyudaVentana() {
    return QStringLiteral(
        "Uso: sangrix [PROYECTO.vbp]\n"
        "Abre la ventana de Sangrix. Con un proyecto, muestra ya la lista de sus\n"
        "miembros, como \"Archivo → Seleccionar proyecto\".\n"
        "\n"
        "  -h, --help      muestra esta ayuda\n"
        "  -V, --version   muestra la versión\n");
}

}  // namespace sangrix
