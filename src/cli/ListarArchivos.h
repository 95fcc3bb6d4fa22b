#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Mensajero.h"
#include "run/LeerArchivo.h"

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
    // The look-up of its path made when it was listed (QueListar::mirar):
    // it tells the same file under two names, and its reading needs no
    // other. None: it is looked up when it is read, unless `regular`.
    std::optional<RutaVista> vista = std::nullopt;
    // The listing found a regular file there a moment ago (the walk of its
    // folder, or the project reader, told): it may be opened without a
    // look-up of its own.
    bool regular = false;
    // Whether its last name is a symbolic link, when the listing found out
    // (a walk tells): the reading need not ask.
    std::optional<bool> enlace = std::nullopt;
};

struct Listado {
    // As they were listed: each stays where it is while more are listed.
    std::deque<ArchivoPorFormatear> archivos;
    // The files to format, by their place in `archivos`: sorted by path,
    // none that git ignores, each file once when its path was looked up
    // (a file named twice is known by its look-up: ArchivosVistos).
    std::vector<std::size_t> orden;
    int fallidos = 0;  // paths that name no file to format
};

// What to list and how.
struct QueListar {
    std::vector<std::string> rutas;
    std::string tipo;                    // the kind of member taken from a project
    std::vector<std::string> excluidos;  // patterns of paths (Exclusiones)
    bool forzarExclusion = false;        // the patterns rule named files and members too
    bool silencioso = false;             // -q: notices are not printed, errors are
    // Each path is looked up as it is listed, so that a file named twice is
    // in the order once before any file is written; otherwise whoever
    // reads the files looks them up, at once on many threads.
    bool mirar = false;
};

// Tells the same file under another name: the same file by its identity,
// or, for a path that names no file, the same path.
class ArchivosVistos {
  public:
    // True the first time a file is told; `identidad` none when `ruta`
    // names no file.
    bool Nuevo(const std::string& ruta, const std::optional<plataforma::Identidad>& identidad);

  private:
    std::set<std::pair<std::uint64_t, std::uint64_t>> identidades_;
    std::set<std::string> sinArchivo_;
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

// The same into `listado`, with `alListar` told of each file as soon as it
// is listed (the file stays where it is in `listado`, which must outlive
// whatever `alListar` gives it to), so that its work may begin before the
// listing ends; what is to be formatted of them is only known then.
void ListarArchivos(const QueListar& que, Mensajero& mensajes, Listado& listado,
                    const std::function<void(const ArchivoPorFormatear&)>& alListar);

}  // namespace sangrix::cli
