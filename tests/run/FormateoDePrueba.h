#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "VentanaSimulada.h"
#include "apoyo/Archivos.h"
#include "engine/ConfigIndentacion.h"
#include "run/AbrirAlmacen.h"
#include "run/ArchivoMarcado.h"
#include "run/Cronometro.h"

namespace sangrix::prueba {

// A run against the simulated window: files in a temporary folder, a store in
// an INI file there, and a clock that gives the times the test queued, each
// reading written to the diary as "Reloj".
class FormateoDePrueba : public testing::Test {
  protected:
    FormateoDePrueba()
        : ventana_(diario_),
          interaccion_(diario_),
          cronometro_([this] {
              diario_.append("Reloj");
              const QDateTime t = horas_.empty() ? Momento(0) : horas_.front();
              if (!horas_.empty()) {
                  horas_.pop_front();
              }
              return t;
          }),
          abrirAlmacen_([this] {
              diario_.append("AbrirAlmacen");
              return std::make_unique<AlmacenConfig>(RutaIni());
          }) {}

    void SetUp() override { ASSERT_TRUE(carpeta_.isValid()); }

    static QDateTime Momento(int segundos) {
        return QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(segundos);
    }

    QString RutaIni() const { return carpeta_.filePath(QStringLiteral("Sangrix.ini")); }

    void Guardar(const QString& clave, const QString& texto) const {
        QSettings ajustes(RutaIni(), QSettings::IniFormat);
        ajustes.setValue(QStringLiteral("Config/") + clave, texto);
    }

    QString Crear(const QString& nombre, const QByteArray& contenido) const {
        const QString ruta = carpeta_.filePath(nombre);
        Escribir(ruta, contenido);
        return ruta;
    }

    static QByteArray Leer(const QString& ruta) {
        return QByteArray::fromStdString(prueba::Leer(ruta));
    }

    // Adds an entry for a new file of one balanced routine to the window's
    // list, ticked or not.
    QString AgregarArchivo(const QString& nombre, bool marcado) {
        const QString ruta = Crear(nombre, kRutina);
        if (marcado) {
            marcados_.push_back({ruta});
        }
        return ruta;
    }

    static constexpr const char* kRutina = "Attribute VB_Name = \"x\"\r\nSub A()\r\nx\r\nEnd Sub\r\n";

    QTemporaryDir carpeta_;
    QStringList diario_;
    VentanaSimulada ventana_;
    InteraccionAnotada interaccion_;
    std::deque<QDateTime> horas_;
    Cronometro cronometro_;
    AbrirAlmacen abrirAlmacen_;
    ConfigIndentacion config_;  // the widths of a run that is not started by the command
    std::vector<ArchivoMarcado> marcados_;  // the ticked entries, in list order
};

}  // namespace sangrix::prueba
