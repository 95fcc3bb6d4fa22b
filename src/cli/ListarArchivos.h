#pragma once

#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace sangrix::cli {

// One file to format, by the path as the user gave it, or for a project's
// member as the listing gave it (from the project's own path when inside its
// folder): the bytes for the system and the messages, and the same path as
// text for the write-back.
struct ArchivoPorFormatear {
    std::string ruta;
    QString rutaQt;
};

struct Listado {
    std::vector<ArchivoPorFormatear> archivos;  // sorted by that path, each file once
    int fallidos = 0;                           // paths that name no file to format
};

// The files that `rutas` name: a project (".vbp") stands for its members of
// kind `tipo`, listed by the project reader as the window lists them; any
// other path is a member file itself. A project that cannot be read, a member
// found nowhere and a path the system cannot name are reported on `errores`,
// naming the project or the path, and counted as failed; the other files are
// still listed.
Listado ListarArchivos(const std::vector<std::string>& rutas, const std::string& tipo,
                       std::ostream& errores);

}  // namespace sangrix::cli
