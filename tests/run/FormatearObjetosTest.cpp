#include <gtest/gtest.h>

#include <QFile>
#include <ostream>
#include <vector>

#include "FormateoDePrueba.h"
#include "apoyo/ImprimirQString.h"
#include "errors/Fallo.h"
#include "run/FormatearObjetos.h"

namespace sangrix {
namespace {

using prueba::FormateoDePrueba;

struct CasoProgreso {
    const char* nombre;
    int marcados;
    std::vector<float> valores;
};

void PrintTo(const CasoProgreso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ProgresoTest : public FormateoDePrueba, public testing::WithParamInterface<CasoProgreso> {};

// Only the ticked files are given to the run: the unticked ones beside them
// take no share.
TEST_P(ProgresoTest, BarTakesOneShareInSinglePrecisionPerTickedFile) {
    for (int i = 0; i < GetParam().marcados; ++i) {
        AgregarArchivo(QString("m%1.bas").arg(i), true);
        AgregarArchivo(QString("s%1.bas").arg(i), false);
    }
    FormatearObjetos(ventana_, marcados_, config_);
    EXPECT_EQ(ventana_.valores, GetParam().valores);
    EXPECT_EQ(diario_.filter("Error").size(), 0);
}

const float kTercio = 100.0f / 3.0f;

INSTANTIATE_TEST_SUITE_P(
    Marcados, ProgresoTest,
    testing::Values(CasoProgreso{"Ninguno", 0, {0.0f, 0.0f}},
                    CasoProgreso{"Uno", 1, {0.0f, 100.0f, 0.0f}},
                    CasoProgreso{"Dos", 2, {0.0f, 50.0f, 100.0f, 0.0f}},
                    // The third sum rounds to the maximum itself.
                    CasoProgreso{"Tres", 3, {0.0f, kTercio, kTercio + kTercio, 100.0f, 0.0f}}),
    [](const testing::TestParamInfo<CasoProgreso>& info) { return info.param.nombre; });

class FormatearObjetosTest : public FormateoDePrueba {};

TEST_F(FormatearObjetosTest, FailingBarNamesTheFileBeingProcessedAndEndsTheLoop) {
    const QString a = AgregarArchivo("a.bas", true);
    const QString b = AgregarArchivo("b.bas", true);
    const QString c = AgregarArchivo("c.bas", true);
    ventana_.alFijarProgreso = [](float v) {
        if (v > 60.0f) {
            throw Fallo(numero_fallo::kDesbordamiento, "la barra no acepta el valor");
        }
    };

    FormatearObjetos(ventana_, marcados_, config_);

    // The file at hand when the bar failed was reached; the one after it is named.
    EXPECT_EQ(diario_.filter("Log: "),
              (QStringList{"Log: Formateando archivo " + a, "Log: No se llegó al archivo " + c}));
    EXPECT_EQ(diario_.filter("Error: "),
              QStringList{"Error: frmMain - FormatearObjetos() | Hubo un error al intentar "
                          "formatear el archivo:\r\n" +
                          b + " | la barra no acepta el valor"});
    EXPECT_EQ(ventana_.valor, kTercio);
    EXPECT_NE(Leer(a), QByteArray(kRutina));
    EXPECT_EQ(Leer(b), QByteArray(kRutina));
    EXPECT_EQ(Leer(c), QByteArray(kRutina));
}

TEST_F(FormatearObjetosTest, FileReadWithLfOnlyIsWrittenBackWithLf) {
    const QString ruta = Crear("lf.bas", "Attribute VB_Name = \"x\"\nSub A()\nx\nEnd Sub");
    marcados_.push_back({ruta});
    config_.LineaVacia = false;
    FormatearObjetos(ventana_, marcados_, config_);
    EXPECT_EQ(Leer(ruta), QByteArray("Attribute VB_Name = \"x\"\nSub A()\n   x\nEnd Sub\n"));
}

TEST_F(FormatearObjetosTest, FileGoneSinceTheListingIsNotCreatedAgain) {
    const QString ruta = AgregarArchivo("ido.bas", true);
    const QString despues = AgregarArchivo("z.bas", true);
    ASSERT_TRUE(QFile::remove(ruta));

    FormatearObjetos(ventana_, marcados_, config_);

    EXPECT_FALSE(QFile::exists(ruta));
    const QStringList errores = diario_.filter("Error: ");
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].startsWith("Error: frmMain - FormatearArchivo() |  | "))
        << errores[0].toStdString();
    EXPECT_NE(Leer(despues), QByteArray(kRutina));
}

// A file removed between its reading and its writing is not created again,
// and the run says so and counts it, as it does for one it could not read.
TEST_F(FormatearObjetosTest, FileGoneSinceItsReadingIsToldAndCounted) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows removes no file that the run holds open";
#endif
    const QString ruta = AgregarArchivo("ido.bas", true);
    const QString despues = AgregarArchivo("z.bas", true);
    Reescritura como;
    como.antesDeEscribir = [&](const std::string& r) {
        if (QString::fromStdString(r) == ruta) {
            QFile::remove(ruta);
        }
    };

    const ResumenFormateo resumen = FormatearObjetos(ventana_, marcados_, config_, como);

    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(
        diario_.filter("Error: "),
        QStringList{"Error: frmMain - FormatearArchivo() |  | No se pudo escribir el archivo " +
                    ruta + ": el archivo ya no existe"});
    EXPECT_EQ(resumen.fallidos, 1);
    EXPECT_EQ(resumen.escritos, 1);
    EXPECT_NE(Leer(despues), QByteArray(kRutina));
}

}  // namespace
}  // namespace sangrix
