#include "IgnoradosPorGit.h"

#include <QFile>

namespace sangrix::cli {

namespace {

// Paths are handed to git in blocks of about this size.
constexpr qsizetype kBloque = 16 * 1024;

}  // namespace

IgnoradosPorGit::~IgnoradosPorGit() {
    if (arrancado_ && git_.state() != QProcess::NotRunning) {
        git_.kill();
        git_.waitForFinished(-1);
    }
}

void IgnoradosPorGit::Preguntar(const QString& ruta) {
    if (!pedido_) {
        pedido_ = true;
        git_.setProgram(QStringLiteral("git"));
        git_.setArguments(
            {QStringLiteral("check-ignore"), QStringLiteral("--stdin"), QStringLiteral("-z")});
        git_.setStandardErrorFile(QProcess::nullDevice());
        git_.start();
        arrancado_ = git_.waitForStarted();
    }
    if (!arrancado_) {
        return;
    }
    pendiente_ += QFile::encodeName(ruta);
    pendiente_ += '\0';
    if (pendiente_.size() >= kBloque) {
        Enviar();
        // Hands what it can to git without waiting for it, and takes what
        // git answered so far, so that neither waits for the other.
        git_.waitForBytesWritten(0);
    }
}

void IgnoradosPorGit::Enviar() {
    // Out of a work tree git ends at once: nothing more is sent.
    if (git_.state() != QProcess::NotRunning) {
        git_.write(pendiente_);
    }
    pendiente_.clear();
}

std::set<QString> IgnoradosPorGit::Respuesta() {
    std::set<QString> ignorados;
    if (!arrancado_) {
        return ignorados;
    }
    Enviar();
    git_.closeWriteChannel();
    git_.waitForFinished(-1);
    // 0: some are ignored, 1: none; anything else (no work tree) says nothing.
    if (git_.exitStatus() != QProcess::NormalExit || git_.exitCode() != 0) {
        return ignorados;
    }
    for (const QByteArray& ruta : git_.readAllStandardOutput().split('\0')) {
        if (!ruta.isEmpty()) {
            ignorados.insert(QFile::decodeName(ruta));
        }
    }
    return ignorados;
}

}  // namespace sangrix::cli
