#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "errors/Fallo.h"

namespace sangrix {

struct EntradaConfig {
    QString clave;
    QString texto;
};

// The texts of the "Config" section of one settings store. It reads what the
// store holds when it is opened, so open one for each load or save.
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

    std::unique_ptr<QSettings> Abrir() const;
    void Deshacer(const std::vector<Anterior>& anteriores);
    // Whether the store is kept in a file of its own (not in a registry).
    bool EsArchivo() const;

    std::optional<QString> rutaIni_;
    std::unique_ptr<QSettings> ajustes_;
    QSettings::Status estadoAlAbrir_;
};

}  // namespace sangrix
