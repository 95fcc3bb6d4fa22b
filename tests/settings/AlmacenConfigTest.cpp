#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "AlmacenTemporal.h"
#include "settings/CargarConfiguracion.h"
#include "settings/CargarValores.h"
#include "settings/GuardarValores.h"

namespace sangrix {
namespace {

using prueba::AlmacenTemporal;

class AlmacenConfigTest : public AlmacenTemporal {};

TEST_F(AlmacenConfigTest, EmptyEntryReadsAsEmptyTextAndMissingOneAsNothing) {
    Guardar({{"For", ""}});
    const AlmacenConfig almacen(Ruta());
    EXPECT_EQ(almacen.Leer("For"), QString());
    // A null and an empty QString compare equal, so only has_value() separates an empty entry from
    // a missing one.
    EXPECT_TRUE(almacen.Leer("For").has_value());
    EXPECT_FALSE(almacen.Leer("If").has_value());
}

TEST_F(AlmacenConfigTest, OnlyTheConfigSectionIsRead) {
    EscribirArchivo("[General]\nFor=8\n[Otra]\nIf=9\n");
    const AlmacenConfig almacen(Ruta());
    EXPECT_FALSE(almacen.Leer("For").has_value());
    EXPECT_FALSE(almacen.Leer("If").has_value());
}

TEST_F(AlmacenConfigTest, ReadsNeverCreateTheStore) {
    const QString ruta = EnCarpeta("nueva/Sangrix.ini");
    {
        // The inner scope destroys the store before the checks, so anything written on closing
        // would be seen.
        const AlmacenConfig almacen(ruta);
        CargarConfiguracion(almacen);
        CargarValores(almacen);
    }
    EXPECT_FALSE(QFileInfo::exists(ruta));
    EXPECT_FALSE(QFileInfo::exists(EnCarpeta("nueva")));
}

TEST_F(AlmacenConfigTest, ReadsLeaveAnExistingStoreByteForByte) {
    // Entries missing, one the dialog reports, other sections and a comment:
    // nothing a read finds is a reason to write.
    const QByteArray contenido =
        "; a mano\n[Otra]\nx = 1\n\n[Config]\nFor = 5\nIf=x\nLineaVacia=7\n";
    EscribirArchivo(contenido);
    const QDateTime hora = QFileInfo(Ruta()).lastModified();
    // Leaves time for a rewrite to get a later modification time, even with the same bytes.
    QThread::msleep(20);
    {
        const AlmacenConfig almacen(Ruta());
        // The same content makes one loader throw and the other return a list with one problem;
        // neither may write.
        EXPECT_THROW(CargarConfiguracion(almacen), Fallo);
        EXPECT_EQ(CargarValores(almacen).problemas.size(), 1u);
    }
    {
        const AlmacenConfig almacen(Ruta());
        CargarValores(almacen);
    }
    EXPECT_EQ(LeerArchivo(), contenido);
    EXPECT_EQ(QFileInfo(Ruta()).lastModified(), hora);
}

TEST_F(AlmacenConfigTest, UserStoreIsAddressedBySangrixAndKeptApartInTests) {
    AlmacenConfig usuario;
    const QString archivo = usuario.Archivo();
#ifdef _WIN32
    // Named as Windows' own tools name a key.
    ASSERT_EQ(archivo,
              "HKEY_CURRENT_USER\\Software\\" + AlmacenConfig::ClaveDePruebas() + "\\Sangrix");
#else
    ASSERT_TRUE(archivo.startsWith(QDir::tempPath() + u'/')) << archivo.toStdString();
    EXPECT_TRUE(archivo.endsWith("/Sangrix/Sangrix.conf")) << archivo.toStdString();
    // The file QSettings itself keeps the store in, where earlier versions
    // of the program saved it.
    EXPECT_EQ(
        archivo,
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Sangrix", "Sangrix").fileName());
#endif

    ValoresConfig valores;
    valores.anchos[7] = "6";
    GuardarValores(usuario, valores);
    EXPECT_EQ(CargarConfiguracion(AlmacenConfig()).Property, 6);
}

// A pipe or a link to a device in the store's place is refused with its
// reason, by a reading (the dialog's, a run's) and by a saving, without the
// store ever waiting on it or reading a device's endless bytes.
TEST_F(AlmacenConfigTest, StoreThatIsNoRegularFileIsRefusedWithoutWaiting) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in a folder";
#else
    struct Caso {
        const char* nombre;
        std::function<void(const QString&)> hacer;
        const char* motivo;
    };
    const Caso casos[] = {
        {"Fifo", [](const QString& r) { ::mkfifo(QFile::encodeName(r).constData(), 0644); },
         "es una tubería con nombre (FIFO), no un archivo"},
        {"EnlaceADevZero", [](const QString& r) { QFile::link("/dev/zero", r); },
         "es un dispositivo, no un archivo"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QFile::remove(Ruta());
        caso.hacer(Ruta());
        // Should the store wait on the pipe after all, a writer ends the wait
        // and the test fails instead of hanging.
        std::atomic<bool> hecho{false};
        std::thread vigia([&] {
            for (int i = 0; i < 1000 && !hecho; ++i) {
                QThread::msleep(10);
            }
            if (!hecho) {
                QFile escritor(Ruta());
                if (escritor.open(QIODevice::WriteOnly)) {
                    escritor.write("[Config]\nFor=9\n");
                }
            }
        });
        const AlmacenConfig almacen(Ruta());
        const std::optional<Fallo> fallo = almacen.FalloDeLectura();
        const std::optional<std::string> alGuardar = [&]() -> std::optional<std::string> {
            try {
                AlmacenConfig(Ruta()).Escribir({{"For", "4"}});
            } catch (const Fallo& f) {
                return f.Descripcion();
            }
            return std::nullopt;
        }();
        hecho = true;
        vigia.join();
        ASSERT_TRUE(fallo);
        EXPECT_EQ(fallo->Descripcion(), "No se pudo leer la configuración del archivo " +
                                            Ruta().toStdString() + ": " + caso.motivo);
        EXPECT_EQ(CargarValores(almacen).problemas.size(), 1u);
        EXPECT_EQ(alGuardar, "No se pudo guardar la configuración en el archivo " +
                                 Ruta().toStdString() + ": " + caso.motivo);
    }
#endif
}

}  // namespace
}  // namespace sangrix
