#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <set>

namespace sangrix::cli {

// Which of the paths it is told of (from the current folder, below it) git
// ignores in the work tree of the current folder, asked of git itself in one
// process (git check-ignore --stdin), so that every rule git follows holds,
// those of .git/info/exclude and core.excludesFile included. The paths go to
// git while the walk that finds them goes on, so that its answer comes soon
// after the walk ends. Nothing when git is missing or the current folder is
// in no work tree.
class IgnoradosPorGit {
  public:
    IgnoradosPorGit() = default;
    IgnoradosPorGit(const IgnoradosPorGit&) = delete;
    IgnoradosPorGit& operator=(const IgnoradosPorGit&) = delete;
    ~IgnoradosPorGit();

    void Preguntar(const QString& ruta);

    // The paths git ignores, once every path has been told.
    std::set<QString> Respuesta();

  private:
    void Enviar();

    QProcess git_;
    QByteArray pendiente_;  // paths not yet handed to git
    bool pedido_ = false;   // git was asked to start
    bool arrancado_ = false;
};

}  // namespace sangrix::cli
