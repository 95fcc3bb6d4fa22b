#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include "settings/AlmacenConfig.h"

namespace sangrix::prueba {

// The user's own settings store and data folders are looked up under the home
// folder: pointing it at a temporary one before anything runs means neither
// the tests nor the programs they start can reach the real ones.
class CasaTemporal {
  public:
    CasaTemporal() {
        if (!casa_.isValid()) {
            return;
        }
        qputenv("HOME", casa_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", casa_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", casa_.filePath(QStringLiteral("datos")).toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }

#ifdef _WIN32
    // The store that stood for the user's in the registry goes with it.
    ~CasaTemporal() {
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)
            .remove(AlmacenConfig::ClaveDePruebas());
    }
#endif

    bool Valida() const {
        return casa_.isValid();
    }

  private:
    QTemporaryDir casa_;
};

}  // namespace sangrix::prueba
