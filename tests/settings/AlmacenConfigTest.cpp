#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>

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
    QThread::msleep(20);
    {
        const AlmacenConfig almacen(Ruta());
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
#endif

    ValoresConfig valores;
    valores.anchos[7] = "6";
    GuardarValores(usuario, valores);
    EXPECT_EQ(CargarConfiguracion(AlmacenConfig()).Property, 6);
}

}  // namespace
}  // namespace sangrix
