#pragma once

#include <QDir>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "plataforma/Leer.h"

namespace sangrix {

// The name of the settings file that a team keeps in its repository.
inline constexpr const char* kArchivoConfigDelProyecto = ".sangrix.ini";

// Finds the settings file that applies to the files of a folder: the
// nearest .sangrix.ini in that folder or one above it. The search stops at
// the top of the repository, the first folder that holds a .git, so that
// one checkout is never ruled by a file outside it; at the user's home,
// whose own .sangrix.ini is still read; and before a folder that anybody
// may write (a shared temporary folder) or that belongs to another user
// than the one running the program, root and the owner of the folder where
// the search began, so that a file another user put above a project never
// rules it. Remembers every folder it has looked at, for runs over many
// files.
class ConfigDelProyecto {
  public:
    explicit ConfigDelProyecto(const QString& casa = QDir::homePath());

    // The path of the file for `carpeta`, or the empty string when there is
    // none. Throws Fallo when `carpeta` is relative and the current folder
    // cannot be named.
    QString Buscar(const QString& carpeta);

  private:
    std::optional<plataforma::Identidad> casa_;
    // By folder and the owner of the folder the search began in.
    std::map<std::pair<QString, std::uint32_t>, QString> vistas_;
};

}  // namespace sangrix
