#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "AlmacenTemporal.h"
#include "apoyo/Sistema.h"
#include "settings/CargarConfiguracion.h"
#include "settings/CargarValores.h"
#include "settings/GuardarValores.h"

namespace sangrix {
namespace {

using prueba::AlmacenTemporal;

// The description of the failure of saving, or nothing when it was saved.
std::optional<std::string> FalloAlGuardar(AlmacenConfig& almacen, const ValoresConfig& valores) {
    try {
        GuardarValores(almacen, valores);
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Origen(), "Sangrix");
        return fallo.Descripcion();
    }
    return std::nullopt;
}

class GuardarValoresTest : public AlmacenTemporal {};

TEST_F(GuardarValoresTest, WritesAllNineEntriesWithTheExactTexts) {
    ValoresConfig valores;
    valores.anchos = {"1", "2", "3", "4", "5", "6", "7", "0"};
    valores.lineaVacia = kCasillaVacia;
    AlmacenConfig almacen(Ruta());
    GuardarValores(almacen, valores);

    const auto guardado = Releer();
    EXPECT_EQ(guardado->childKeys().size(), 9);
    EXPECT_EQ(guardado->value("DoWhile"), "1");
    EXPECT_EQ(guardado->value("If"), "2");
    EXPECT_EQ(guardado->value("Select"), "3");
    EXPECT_EQ(guardado->value("SubFunction"), "4");
    EXPECT_EQ(guardado->value("TypeEnum"), "5");
    EXPECT_EQ(guardado->value("For"), "6");
    EXPECT_EQ(guardado->value("With"), "7");
    EXPECT_EQ(guardado->value("Property"), "0");
    EXPECT_EQ(guardado->value("LineaVacia"), "0");
}

TEST_F(GuardarValoresTest, AcceptingTheDefaultsWritesThreeAndOne) {
    AlmacenConfig almacen(Ruta());
    GuardarValores(almacen, CargarValores(almacen).valores);
    EXPECT_EQ(LeerArchivo(),
              "[Config]\nDoWhile=3\nFor=3\nIf=3\nLineaVacia=1\nProperty=3\nSelect=3\n"
              "SubFunction=3\nTypeEnum=3\nWith=3\n");
}

class EstadoGuardadoTest : public AlmacenTemporal, public testing::WithParamInterface<int> {};

TEST_P(EstadoGuardadoTest, StateIsWrittenInDecimal) {
    ValoresConfig valores;
    valores.lineaVacia = GetParam();
    AlmacenConfig almacen(Ruta());
    GuardarValores(almacen, valores);
    EXPECT_EQ(Releer()->value("LineaVacia"), QString::number(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Tabla, EstadoGuardadoTest,
                         testing::Values(kCasillaVacia, kCasillaMarcada, kCasillaGris));

TEST_F(GuardarValoresTest, ReloadedValuesAreWrittenBackUnchanged) {
    Guardar({{"Select", " -4 "}, {"For", "12"}, {"With", ""}, {"LineaVacia", "2"}});
    {
        AlmacenConfig almacen(Ruta());
        GuardarValores(almacen, CargarValores(almacen).valores);
    }
    const auto guardado = Releer();
    EXPECT_EQ(guardado->value("Select"), " -4 ");
    EXPECT_EQ(guardado->value("For"), "12");
    EXPECT_EQ(guardado->value("With"), "");
    EXPECT_EQ(guardado->value("LineaVacia"), "2");
    EXPECT_EQ(guardado->value("DoWhile"), "3");
}

TEST_F(GuardarValoresTest, NextRunUsesWhatWasSaved) {
    ValoresConfig valores;
    valores.anchos[1] = "5";
    valores.lineaVacia = kCasillaVacia;
    {
        AlmacenConfig almacen(Ruta());
        GuardarValores(almacen, valores);
    }
    const ConfigIndentacion config = CargarConfiguracion(AlmacenConfig(Ruta()));
    EXPECT_EQ(config.If, 5);
    EXPECT_EQ(config.DoWhile, 3);
    EXPECT_FALSE(config.LineaVacia);
}

TEST_F(GuardarValoresTest, StoreThatCannotBeWrittenGivesAFalloNamingTheFile) {
    // A folder that is an ordinary file cannot hold the store, even for root.
    QFile archivo(EnCarpeta("archivo"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    AlmacenConfig almacen(EnCarpeta("archivo/Sangrix.ini"));

    EXPECT_EQ(FalloAlGuardar(almacen, ValoresConfig{}),
              "No se pudo guardar la configuración en el archivo " +
                  almacen.Archivo().toStdString() + ": no se puede escribir en él");
}

TEST_F(GuardarValoresTest, StoreThatCannotBeReadIsNotOverwritten) {
    ASSERT_TRUE(QDir().mkpath(Ruta()));
    AlmacenConfig almacen(Ruta());
    EXPECT_EQ(FalloAlGuardar(almacen, ValoresConfig{}),
              "No se pudo guardar la configuración en el archivo " +
                  almacen.Archivo().toStdString() + ": la ruta es una carpeta, no un archivo");
}

TEST_F(GuardarValoresTest, ReadOnlyStoreIsLeftAsItWasForLaterReads) {
    if (prueba::EsSuperusuario()) {
        GTEST_SKIP() << "root writes read-only files";
    }
    const QByteArray antes = "[Config]\nFor=3\n";
    EscribirArchivo(antes);
    ASSERT_TRUE(QFile::setPermissions(Ruta(), QFile::ReadOwner));
    ValoresConfig valores;
    valores.anchos[5] = "7";
    {
        AlmacenConfig almacen(Ruta());
        EXPECT_EQ(FalloAlGuardar(almacen, valores),
                  "No se pudo guardar la configuración en el archivo " +
                      almacen.Archivo().toStdString() + ": no se puede escribir en él");
    }

    const AlmacenConfig despues(Ruta());
    EXPECT_FALSE(despues.FalloDeLectura().has_value());
    EXPECT_EQ(CargarConfiguracion(despues).For, 3);
    EXPECT_EQ(LeerArchivo(), antes);
}

// An existing file whose name is as long as a name can be: the store opens a
// new file beside it but cannot give it a name at the end, even for root.
class GuardadoFallidoTest : public AlmacenTemporal {
  protected:
    // Saves a 7 for "For" where a write fails only at its end.
    void GuardarSinExito(const QByteArray& antes) {
        ruta_ = EnCarpeta(QString(251, u'a') + ".ini");
        QFile archivo(ruta_);
        if (!archivo.open(QIODevice::WriteOnly) || archivo.write(antes) != antes.size()) {
            GTEST_SKIP() << "this file system does not take 255-character names";
        }
        archivo.close();
        ValoresConfig valores;
        valores.anchos[5] = "7";
        AlmacenConfig almacen(ruta_);
        ASSERT_TRUE(FalloAlGuardar(almacen, valores).has_value());
    }

    QByteArray Contenido() const { return QByteArray::fromStdString(prueba::Leer(ruta_)); }

    QString ruta_;
};

TEST_F(GuardadoFallidoTest, UnsavedTextsAreNotReadAsStoredLater) {
    const QByteArray antes = "[Config]\nFor=3\n";
    GuardarSinExito(antes);
    if (IsSkipped()) {
        return;
    }
    const ValoresLeidos leidos = CargarValores(AlmacenConfig(ruta_));
    EXPECT_EQ(leidos.valores.anchos[5], "3");
    EXPECT_EQ(leidos.valores.anchos[0], "3");
    EXPECT_EQ(Contenido(), antes);
}

TEST_F(GuardadoFallidoTest, StoreWithoutTheEntriesIsReadCleanlyLater) {
    const QByteArray antes = "[Otra]\nx=1\n";
    GuardarSinExito(antes);
    if (IsSkipped()) {
        return;
    }
    const AlmacenConfig despues(ruta_);
    EXPECT_FALSE(despues.FalloDeLectura().has_value());
    EXPECT_FALSE(despues.Leer("For").has_value());
    EXPECT_EQ(CargarConfiguracion(despues).For, 3);
    EXPECT_EQ(Contenido(), antes);
}

TEST_F(GuardarValoresTest, DamagedStoreThatWasReportedCanBeSavedOver) {
    EscribirArchivo("[Config\nFor=5\n");
    AlmacenConfig almacen(Ruta());
    ValoresLeidos leidos = CargarValores(almacen);
    ASSERT_EQ(leidos.problemas.size(), 1u);

    EXPECT_EQ(FalloAlGuardar(almacen, leidos.valores), std::nullopt);
    const auto guardado = Releer();
    EXPECT_EQ(guardado->childKeys().size(), 9);
    EXPECT_EQ(guardado->value("For"), "5");
}

}  // namespace
}  // namespace sangrix
