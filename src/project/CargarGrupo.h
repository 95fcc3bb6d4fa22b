#pragma once

#include <QString>
#include <cstddef>
#include <vector>

namespace sangrix {

// One project that a project group (.vbg) names.
struct ProyectoDelGrupo {
    std::size_t numero;  // its line in the group file, from 1
    QString linea;       // the line as written, or its start
    QString ruta;        // the project's full path; empty when it is found nowhere
    QString rechazo;     // why the line names no project to read, if it does not
};

// The projects of the group file at `rutaGrupo`, in the order of its lines
// "Project=" and "StartupProject=", their paths found as a project's members
// are (relative to the group's folder, backslashes, "..", case, and the
// extension .vbp). Throws Fallo when the file cannot be read.
std::vector<ProyectoDelGrupo> CargarGrupo(const QString& rutaGrupo);

}  // namespace sangrix
