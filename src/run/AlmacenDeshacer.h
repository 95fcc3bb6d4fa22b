#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "run/Resguardo.h"

namespace sangrix {

// One run as the undo store keeps it: its folder, when it started, and each
// file it was about to rewrite, with the copy of its old bytes and the
// digests (SHA-256) of the old and the new bytes.
struct FormateoGuardado {
    struct Archivo {
        QString ruta;
        QString copia;  // the file that holds the old bytes
        QByteArray antes;
        QByteArray despues;
    };
    QString carpeta;
    QDateTime fecha;
    std::vector<Archivo> archivos;
};

// The copies of one run while it lasts: each file's old bytes go to a file
// of their own, and a line for it to the run's index, before the file is
// rewritten, so that a run stopped or killed half-way is covered up to the
// file at hand.
// The digest the index keeps of a file's bytes, given in parts: undoing
// puts back only a file that still holds what the run wrote.
QByteArray ResumenDeBytes(std::initializer_list<std::string_view> partes);

class CopiasDelFormateo : public Resguardo {
  public:
    CopiasDelFormateo(QString carpeta, std::int64_t bytesMaximos);

    void Guardar(const std::string& ruta, std::string_view original,
                 std::initializer_list<std::string_view> nuevo) override;

    const QString& Carpeta() const { return carpeta_; }

  private:
    QString carpeta_;
    std::int64_t bytesMaximos_;
    std::int64_t bytes_ = 0;
    int guardados_ = 0;
    QFile indice_;
};

// The private folder (mode 0700) that holds the copies of the last runs, one
// folder each, named by the run's date. It keeps the last five runs and at
// most 200 MB: older runs go first.
class AlmacenDeshacer {
  public:
    static constexpr int kFormateosGuardados = 5;
    static constexpr std::int64_t kBytesMaximos = 200LL * 1024 * 1024;

    explicit AlmacenDeshacer(QString carpeta, std::int64_t bytesMaximos = kBytesMaximos);

    const QString& Carpeta() const { return carpeta_; }

    // Opens the record of a run that starts at `fecha`, first removing what
    // the limits leave out. Throws Fallo when the folder cannot be made.
    std::unique_ptr<CopiasDelFormateo> Empezar(const QDateTime& fecha);

    // The newest run that wrote something and has not been undone.
    std::optional<FormateoGuardado> Ultimo() const;

    // Marks `formateo` undone: it stays, with its copies, until the limits
    // remove it, but is not undone again.
    void MarcarDeshecho(const FormateoGuardado& formateo) const;

    // Once a run is over: keeps it and the older runs that the limits allow.
    void Recortar() const;

  private:
    void Recortar(int formateos) const;

    QString carpeta_;
    std::int64_t bytesMaximos_;
};

}  // namespace sangrix
