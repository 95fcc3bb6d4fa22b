#pragma once

#include <QString>

namespace sangrix {

// A member that a project line names and that is found nowhere: its path as
// the project writes it, and the full path it was first looked for at.
struct MiembroNoEncontrado {
    QString escrito;
    QString buscado;
};

// "\"Comun\\Falta.bas\" del proyecto (buscado como /ruta/Comun/Falta.bas)",
// to name the member in a message.
QString DescribirNoEncontrado(const MiembroNoEncontrado& miembro);

}  // namespace sangrix
