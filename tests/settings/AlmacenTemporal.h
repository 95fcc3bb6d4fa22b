#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "apoyo/Archivos.h"

namespace sangrix::prueba {

// A store in an INI file of a fresh temporary folder, with ways to fill it
// and to look at it from outside.
class AlmacenTemporal : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ruta_ = carpeta_.filePath(QStringLiteral("Sangrix.ini"));
    }

    const QString& Ruta() const { return ruta_; }
    QString EnCarpeta(const QString& nombre) const { return carpeta_.filePath(nombre); }

    // Stores the texts under "Config" as the program itself would.
    void Guardar(std::initializer_list<std::pair<const char*, QString>> entradas) const {
        QSettings ajustes(ruta_, QSettings::IniFormat);
        for (const auto& [clave, texto] : entradas) {
            ajustes.setValue(QStringLiteral("Config/") + QString::fromUtf8(clave), texto);
        }
        ajustes.sync();
        ASSERT_EQ(ajustes.status(), QSettings::NoError);
    }

    void EscribirArchivo(const QByteArray& contenido) const { Escribir(ruta_, contenido); }

    // The store's text as the Linux build writes it: on Windows it has
    // CR LF line ends, and keys in the order they were set rather than
    // sorted (an order no reader minds).
    QByteArray LeerArchivo() const {
        QByteArray texto = QByteArray::fromStdString(Leer(ruta_));
#ifdef _WIN32
        texto.replace("\r\n", "\n");
        QList<QByteArray> lineas = texto.split('\n');
        auto esClave = [](const QByteArray& linea) {
            return linea.contains('=') && !linea.startsWith(';') && !linea.startsWith('[');
        };
        for (auto inicio = lineas.begin(); inicio != lineas.end();) {
            const auto fin = std::find_if_not(inicio, lineas.end(), esClave);
            std::sort(inicio, fin);
            inicio = fin == lineas.end() ? fin : fin + 1;
        }
        texto = lineas.join('\n');
#endif
        return texto;
    }

    // The store as a new reader finds it on disk: a copy under another name
    // is read, since readers of one file in a program share what was read.
    std::unique_ptr<QSettings> Releer() {
        const QString copia = carpeta_.filePath(QStringLiteral("copia%1.ini").arg(++copias_));
        EXPECT_TRUE(QFile::copy(ruta_, copia));
        auto ajustes = std::make_unique<QSettings>(copia, QSettings::IniFormat);
        ajustes->beginGroup(QStringLiteral("Config"));
        return ajustes;
    }

  private:
    QTemporaryDir carpeta_;
    QString ruta_;
    int copias_ = 0;
};

}  // namespace sangrix::prueba
