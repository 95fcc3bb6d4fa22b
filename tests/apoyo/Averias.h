#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <iostream>
#include <optional>
#include <utility>

#include "apoyo/Archivos.h"
#include "apoyo/DiscoLimitado.h"

namespace sangrix::prueba {

// The faults of the machine that the fault tests of the window's run and of
// sangrix-cli strike, every one on the member b, which lives in a folder of
// its own, or on the settings file. Each suite takes the rows it needs.
enum class Averia {
    // The disk fills while b is written, b being smaller than the write
    // buffer (as most members are) or larger.
    DiscoLleno,
    DiscoLlenoConUnArchivoGrande,
    // The system refuses files past a size, the same way.
    LimiteDeTamano,
    LimiteDeTamanoConUnArchivoGrande,
    // The settings file.
    AlmacenQueEsUnaCarpeta,
    AlmacenDeSoloLectura,
    AlmacenConBytesAlAzar,
    AlmacenConNulos,
    AlmacenConBasuraTrasLaSeccion,
    AlmacenConUnaSeccionRota,
    AlmacenConUnValorDeUnMegabyte,
    AlmacenConUnAnchoDeCienMil,
    // The window's run: between the reading of b and its write-back, and
    // an error log that cannot be written.
    BorradoAntesDeEscribir,
    SoloLecturaAntesDeEscribir,
    CarpetaAntesDeEscribir,
    CarpetaDelLogNoEscribible,
    // sangrix-cli: b is a named pipe, the user's own store, the project.
    Tuberia,
    AlmacenDelUsuarioConBytesAlAzar,
    ProyectoConDatosBinariosYLineasDeUnMegabyte,
    ProyectoDeCienMilLineasDeMiembro,
};

inline constexpr QFileDevice::Permissions kSoloLectura =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

inline QByteArray BytesAlAzar(qsizetype cuantos) {
    QRandomGenerator azar(20240305);
    QByteArray bytes(cuantos, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(azar.bounded(256));
    }
    return bytes;
}

// A module of `rutinas` routines, about 45 bytes each; formatting adds a
// third.
inline QByteArray Modulo(int rutinas) {
    QByteArray texto("Attribute VB_Name = \"b\"\r\n");
    for (int i = 0; i < rutinas; ++i) {
        texto +=
            "Sub R" + QByteArray::number(i) + "()\r\nIf x Then\r\ny = 1\r\nEnd If\r\nEnd Sub\r\n";
    }
    return texto;
}

// Sets the shared faults up: b (`rutaB`, in the folder `carpetaDisco`) gets
// its bytes, and the disk or the settings file (`rutaIni`) its fault. What
// the program is to be run under, and what else stays on b's disk, is kept
// for the test to read.
class Averias {
  public:
    // False for a fault that is the suite's own, which it then sets up itself.
    bool Preparar(Averia averia, const QString& rutaB, const QString& carpetaDisco,
                  const QString& rutaIni) {
        const bool grande = averia == Averia::DiscoLlenoConUnArchivoGrande ||
                            averia == Averia::LimiteDeTamanoConUnArchivoGrande;
        original_ = Modulo(grande ? 600 : 100);
        Escribir(rutaB, original_);
        switch (averia) {
            case Averia::DiscoLleno:
            case Averia::DiscoLlenoConUnArchivoGrande:
                disco_.emplace(carpetaDisco, 64 * 1024);
                if (disco_->Montado()) {
                    Escribir(rutaB, original_);
                    EXPECT_TRUE(disco_->Llenar("relleno", 4 * 1024));
                    otrosEnElDisco_ = {"relleno"};
                } else {
                    std::cout << "[ info ] no tmpfs (" << disco_->Motivo()
                              << "): the write is stopped by a size limit\n";
                    limite_ = 4 * 1024;
                    motivoEnLugarDe_ = {"el disco está lleno", "el archivo es demasiado grande"};
                }
                return true;
            case Averia::LimiteDeTamano:
            case Averia::LimiteDeTamanoConUnArchivoGrande:
                limite_ = 4 * 1024;
                return true;
            case Averia::AlmacenQueEsUnaCarpeta:
                EXPECT_TRUE(QFile::remove(rutaIni));
                EXPECT_TRUE(QDir().mkdir(rutaIni));
                return true;
            case Averia::AlmacenDeSoloLectura:
                EXPECT_TRUE(QFile::setPermissions(rutaIni, kSoloLectura));
                return true;
            case Averia::AlmacenConBytesAlAzar:
                Escribir(rutaIni, BytesAlAzar(4096));
                return true;
            case Averia::AlmacenConNulos:
                Escribir(rutaIni, QByteArray(4096, '\0'));
                return true;
            case Averia::AlmacenConBasuraTrasLaSeccion:
                Escribir(rutaIni, "[Config]\nSubFunction=5\n" + BytesAlAzar(4096));
                return true;
            case Averia::AlmacenConUnaSeccionRota:
                Escribir(rutaIni, "[Config\nSubFunction=5\n");
                return true;
            case Averia::AlmacenConUnValorDeUnMegabyte:
                Escribir(rutaIni, "[Config]\nSubFunction=" + QByteArray(1 << 20, '7') + "\n");
                return true;
            case Averia::AlmacenConUnAnchoDeCienMil:
                Escribir(rutaIni, "[Config]\nSubFunction=100000\n");
                return true;
            default:
                return false;
        }
    }

    const QByteArray& Original() const { return original_; }
    // The system's limit on the size of a file to run the program under.
    const std::optional<rlim_t>& Limite() const { return limite_; }
    // What else stays on b's disk, sorted.
    const QStringList& OtrosEnElDisco() const { return otrosEnElDisco_; }
    // A reason the test expects in place of another: where no disk could be
    // mounted, a size limit stands in for it and gives its own reason.
    QString Motivo(QString texto) const {
        if (!motivoEnLugarDe_.first.isEmpty()) {
            texto.replace(motivoEnLugarDe_.first, motivoEnLugarDe_.second);
        }
        return texto;
    }

  private:
    std::optional<DiscoPequeno> disco_;  // unmounted before its folder goes
    QByteArray original_;
    std::optional<rlim_t> limite_;
    QStringList otrosEnElDisco_;
    std::pair<QString, QString> motivoEnLugarDe_;
};

}  // namespace sangrix::prueba
