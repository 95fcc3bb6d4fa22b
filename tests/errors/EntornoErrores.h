#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "apoyo/Archivos.h"
#include "apoyo/InteraccionSimulada.h"
#include "errors/ReporteroErrores.h"

namespace sangrix::prueba {

// A temporary folder standing in for the executable's directory, and a
// temporary home so that the user's data folder is a test folder too.
class EntornoErrores : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temporal_.isValid());
        homeAnterior_ = qgetenv("HOME");
        casa_ = temporal_.filePath(QStringLiteral("casa"));
        ASSERT_TRUE(QDir().mkpath(casa_));
        qputenv("HOME", QFile::encodeName(casa_));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Sangrix"));
        carpetaExe_ = temporal_.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(carpetaExe_));
#ifdef _WIN32
        // Windows' known folders take no HOME: test mode keeps them apart
        // (".../qttest"), and each test starts with them empty.
        ASSERT_TRUE(LogDelUsuario().contains(QStringLiteral("/qttest/")));
        ASSERT_TRUE(QDir(CarpetaDelUsuario()).removeRecursively());
#else
        ASSERT_TRUE(LogDelUsuario().startsWith(casa_));
#endif
    }
    void TearDown() override {
        qputenv("HOME", homeAnterior_);
#ifdef _WIN32
        QFile::remove(CarpetaDelUsuario());
#endif
    }

    static QDateTime MomentoFijo() {
        return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
    }

    ReporteroErrores Reportero(const QString& carpeta) {
        return ReporteroErrores(interaccion_, carpeta, &MomentoFijo);
    }

    QString LogDelExe() const {
        return carpetaExe_ + QStringLiteral("/Errores.log");
    }

    static QString CarpetaDelUsuario() {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }
    static QString LogDelUsuario() {
        return CarpetaDelUsuario() + QStringLiteral("/Errores.log");
    }

    QString CrearArchivo(const QString& nombre) {
        const QString ruta = temporal_.filePath(nombre);
        Escribir(ruta, "");
        return ruta;
    }

    QTemporaryDir temporal_;
    QByteArray homeAnterior_;
    QString casa_;
    QString carpetaExe_;
    InteraccionSimulada interaccion_;
};

}  // namespace sangrix::prueba
