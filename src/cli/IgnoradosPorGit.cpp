#include "IgnoradosPorGit.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>

namespace sangrix::cli {

std::set<QString> IgnoradosPorGit(const std::vector<QString>& rutas) {
    std::set<QString> ignorados;
    if (rutas.empty()) {
        return ignorados;
    }
    QProcess git;
    git.setProgram(QStringLiteral("git"));
    git.setArguments(
        {QStringLiteral("check-ignore"), QStringLiteral("--stdin"), QStringLiteral("-z")});
    git.setStandardErrorFile(QProcess::nullDevice());
    git.start();
    if (!git.waitForStarted()) {
        return ignorados;
    }
    QByteArray entrada;
    for (const QString& ruta : rutas) {
        entrada += QFile::encodeName(ruta);
        entrada += '\0';
    }
    git.write(entrada);
    git.closeWriteChannel();
    git.waitForFinished(-1);
    // 0: some are ignored, 1: none; anything else (no work tree) says nothing.
    if (git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0) {
        return ignorados;
    }
    for (const QByteArray& ruta : git.readAllStandardOutput().split('\0')) {
        if (!ruta.isEmpty()) {
            ignorados.insert(QFile::decodeName(ruta));
        }
    }
    return ignorados;
}

}  // namespace sangrix::cli
