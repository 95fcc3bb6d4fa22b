#pragma once

#include <QString>
#include <map>

namespace sangrix {

// The name of the settings file that a team keeps in its repository.
inline constexpr const char* kArchivoConfigDelProyecto = ".sangrix.ini";

// Finds the settings file that applies to the files of a folder: the
// nearest .sangrix.ini in that folder or one above it. The search stops at
// the top of the repository, the first folder that holds a .git, so that
// one checkout is never ruled by a file outside it. Remembers every folder
// it has looked at, for runs over many files.
class ConfigDelProyecto {
  public:
    // The path of the file for `carpeta`, or the empty string when there is none.
    QString Buscar(const QString& carpeta);

  private:
    std::map<QString, QString> vistas_;
};

}  // namespace sangrix
