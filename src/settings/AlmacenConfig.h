#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "errors/Fallo.h"
#include "plataforma/Leer.h"

namespace sangrix {

struct EntradaConfig {
    QString clave;
    QString texto;
};

// The texts of the "Config" section of one settings store. It reads what the
// store holds when it is opened, so open one for each load or save.
// A store kept in a file is read through a copy of its bytes, taken without
// waiting: a pipe, a device or a folder in its place is refused with its
// reason, never opened to be read nor waited on.
class AlmacenConfig {
  public:
    // The user's own store, addressed by the product name.
    AlmacenConfig();
    // An INI file with the same section and keys.
    explicit AlmacenConfig(const QString& rutaIni);
    ~AlmacenConfig();

    AlmacenConfig(const AlmacenConfig&) = delete;
    AlmacenConfig& operator=(const AlmacenConfig&) = delete;

    // The file that holds the store.
    QString Archivo() const;

    // On Windows, where the user's store is in the registry, the key
    // (under HKEY_CURRENT_USER\Software) that stands for it in this program
    // while Qt's test mode is on.
    static QString ClaveDePruebas();

    // Why the store could not be read when it was opened; nothing when it
    // could. What could be read is still given by Leer.
    std::optional<Fallo> FalloDeLectura() const;

    // The bytes of the store's file as they were read (empty when there is
    // no file yet); none when the file could not be read (no regular file,
    // or no permission), or the store is no file.
    const std::optional<QByteArray>& BytesLeidos() const { return bytesLeidos_; }

    // The state of the store's file as it was read: its owner and mode. None
    // when there was no file to read.
    const std::optional<plataforma::EstadoArchivo>& EstadoLeido() const { return estadoLeido_; }

    // The text stored under `clave`, or nothing when there is no such entry.
    // An entry that holds empty text gives empty text.
    std::optional<QString> Leer(const QString& clave) const;
    // The same for the entry at `ruta`, "Section/key" as a file spells them.
    std::optional<QString> LeerEn(const QString& ruta) const;

    // Creates or replaces every entry and writes the store out. Throws Fallo,
    // naming the store's file, when it cannot be written.
    void Escribir(const std::vector<EntradaConfig>& entradas);

  private:
    struct Anterior {
        QString ruta;
        std::optional<QVariant> valor;  // nothing: there was no such entry
    };

    // The store itself, to write it.
    std::unique_ptr<QSettings> Abrir() const;
    // What the store holds, to read it.
    std::unique_ptr<QSettings> AbrirParaLeer();
    static void EscribirEntradas(QSettings& ajustes, const std::vector<EntradaConfig>& entradas,
                                 const std::string& inicio);

    std::optional<QString> rutaIni_;
    QString archivo_;  // empty for a store that is no file (the registry)
    std::unique_ptr<QTemporaryDir> copia_;
    std::optional<Fallo> falloAlAbrir_;
    std::optional<plataforma::EstadoArchivo> estadoLeido_;
    std::optional<QByteArray> bytesLeidos_;
    std::unique_ptr<QSettings> ajustes_;
    QSettings::Status estadoAlAbrir_;
};

// The user's own store as QSettings itself opens it, for what the window
// keeps there besides the settings (the recent projects). A store that is
// no regular file (a pipe, a device) is never opened, since QSettings would
// wait on it: what is given then holds nothing and keeps nothing.
std::unique_ptr<QSettings> AbrirAjustesDelUsuario();

}  // namespace sangrix
