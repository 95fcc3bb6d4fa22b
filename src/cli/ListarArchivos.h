#pragma once

#include <QString>
#include <string>
#include <vector>

#include "Mensajero.h"

namespace sangrix::cli {

// One file to format, by the path as the user gave it, or for a project's
// member as the listing gave it (from the project's own path when inside its
// folder): the bytes for the system and the messages, and the same path as
// text for the write-back.
struct ArchivoPorFormatear {
    std::string ruta;
    QString rutaQt;
    // Found by walking a folder rather than named: a file there that is no
    // Visual Basic code is passed over with a notice, not refused.
    bool deUnaCarpeta = false;
};

struct Listado {
    std::vector<ArchivoPorFormatear> archivos;  // sorted by that path, each file once
    int fallidos = 0;                           // paths that name no file to format
};

// What to list and how.
struct QueListar {
    std::vector<std::string> rutas;
    std::string tipo;                    // the kind of member taken from a project
    std::vector<std::string> excluidos;  // patterns of paths (Exclusiones)
    bool forzarExclusion = false;        // the patterns rule named files and members too
    bool silencioso = false;             // -q: notices are not printed, errors are
};

// The files that `que.rutas` name: a project (".vbp") stands for its members
// of kind `que.tipo`, listed by the project reader as the window lists them;
// a group (".vbg") for the members of each of its projects; a folder for
// every member file below it, hidden folders and files, those that match
// `que.excluidos` (from the folder) and those git ignores left out, and a
// link in it followed only to a member file inside the folder; any other
// path must be a member file itself. With `que.forzarExclusion`, a named
// file or a member that matches the patterns (from the current folder) is
// left out too. A link is judged by its final target: one that is no member
// file is refused, and a project's member that leads out of the project's
// folder gets a notice. A path that is no member, a project, group or
// folder that cannot be read, a member or project found nowhere (with its
// line) and a path the system cannot name are told through `mensajes` and
// counted as failed; the other files are still listed.
Listado ListarArchivos(const QueListar& que, Mensajero& mensajes);

}  // namespace sangrix::cli
