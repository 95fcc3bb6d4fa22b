#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "AlmacenTemporal.h"
#include "settings/CargarConfiguracion.h"

namespace sangrix {
namespace {

using prueba::AlmacenTemporal;

ConfigIndentacion ConfigDeTodo(std::int32_t ancho, bool lineaVacia) {
    ConfigIndentacion c;
    c.If = c.With = c.SubFunction = c.For = c.DoWhile = c.TypeEnum = c.Select = c.Property = ancho;
    c.LineaVacia = lineaVacia;
    return c;
}

// The description of the failure without the store's file it starts with,
// or nothing when the load succeeded.
std::optional<std::string> DescripcionDelFallo(const AlmacenConfig& almacen) {
    try {
        CargarConfiguracion(almacen);
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Numero(), numero_fallo::kTiposNoCoinciden);
        EXPECT_EQ(fallo.Origen(), "Sangrix");
        const std::string archivo = prueba::Mostrada(almacen.Archivo().toStdString()) + ": ";
        EXPECT_TRUE(fallo.Descripcion().starts_with(archivo)) << fallo.Descripcion();
        return fallo.Descripcion().substr(archivo.size());
    }
    return std::nullopt;
}

class CargarConfiguracionTest : public AlmacenTemporal {};

TEST_F(CargarConfiguracionTest, NothingStoredGivesThreeForEveryWidthAndTheBlankLine) {
    EXPECT_EQ(CargarConfiguracion(AlmacenConfig(Ruta())), ConfigDeTodo(3, true));
}

TEST_F(CargarConfiguracionTest, StoredZeroIsUsedAsZero) {
    Guardar({{"DoWhile", "0"},
             {"If", "0"},
             {"Select", "0"},
             {"SubFunction", "0"},
             {"TypeEnum", "0"},
             {"For", "0"},
             {"With", "0"},
             {"Property", "0"},
             {"LineaVacia", "0"}});
    EXPECT_EQ(CargarConfiguracion(AlmacenConfig(Ruta())), ConfigDeTodo(0, false));
}

TEST_F(CargarConfiguracionTest, EachKeyFillsItsOwnField) {
    Guardar({{"DoWhile", "1"},
             {"If", "2"},
             {"Select", "3"},
             {"SubFunction", "4"},
             {"TypeEnum", "5"},
             {"For", "6"},
             {"With", "7"},
             {"Property", "8"}});
    const ConfigIndentacion c = CargarConfiguracion(AlmacenConfig(Ruta()));
    EXPECT_EQ(c.DoWhile, 1);
    EXPECT_EQ(c.If, 2);
    EXPECT_EQ(c.Select, 3);
    EXPECT_EQ(c.SubFunction, 4);
    EXPECT_EQ(c.TypeEnum, 5);
    EXPECT_EQ(c.For, 6);
    EXPECT_EQ(c.With, 7);
    EXPECT_EQ(c.Property, 8);
    EXPECT_TRUE(c.LineaVacia);
}

TEST_F(CargarConfiguracionTest, MissingEntriesAmongStoredOnesGetTheirDefaults) {
    Guardar({{"For", "5"}, {"LineaVacia", "0"}});
    ConfigIndentacion esperado = ConfigDeTodo(3, false);
    esperado.For = 5;
    EXPECT_EQ(CargarConfiguracion(AlmacenConfig(Ruta())), esperado);
}

struct CasoAncho {
    const char* nombre;
    const char* texto;
    std::optional<std::int32_t> valor;  // nothing: the load fails
    const char* descripcion;
};

// Rows are shown by their name.
void PrintTo(const CasoAncho& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class AnchoGuardadoTest : public AlmacenTemporal, public testing::WithParamInterface<CasoAncho> {};

TEST_P(AnchoGuardadoTest, WidthIsUsedOrTheRunFailsNamingKeyAndText) {
    Guardar({{"For", QString::fromUtf8(GetParam().texto)}});
    const AlmacenConfig almacen(Ruta());
    if (GetParam().valor) {
        EXPECT_EQ(CargarConfiguracion(almacen).For, *GetParam().valor);
    } else {
        EXPECT_EQ(DescripcionDelFallo(almacen), GetParam().descripcion);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, AnchoGuardadoTest,
    testing::Values(
        CasoAncho{"DosCifras", "12", 12, ""}, CasoAncho{"EntreEspaciosConSigno", " +4 ", 4, ""},
        CasoAncho{"MasDelante", "+7", 7, ""}, CasoAncho{"Cero", "0", 0, ""},
        CasoAncho{"Mayor", "99", 99, ""},
        // Past them a file would only blow up, or lose its indentation.
        CasoAncho{"Negativo", " -4 ", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: " -4 ")"},
        CasoAncho{"DemasiadoGrande", "100000", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: "100000")"},
        CasoAncho{"Vacio", "", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: "")"},
        CasoAncho{"Fraccion", "1.5", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: "1.5")"},
        CasoAncho{"Letras", "abc", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: "abc")"},
        CasoAncho{"EspacioTrasSigno", "- 3", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: "- 3")"},
        CasoAncho{"FueraDeRango", "2147483648", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: "2147483648")"},
        CasoAncho{"TextoLargo", "abcdefghijabcdefghijabcdefghijabcdefghijX", std::nullopt,
                  R"(el valor de "For" no es un ancho de 0 a 99 espacios: )"
                  R"("abcdefghijabcdefghijabcdefghijabcdefghij…")"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoLineaVacia {
    const char* nombre;
    const char* texto;
    std::optional<bool> lineaVacia;  // nothing: the load fails
};

// Rows are shown by their name.
void PrintTo(const CasoLineaVacia& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class LineaVaciaGuardadaTest : public AlmacenTemporal,
                               public testing::WithParamInterface<CasoLineaVacia> {};

TEST_P(LineaVaciaGuardadaTest, BlankLineIsOnExactlyForOne) {
    Guardar({{"LineaVacia", QString::fromUtf8(GetParam().texto)}});
    const AlmacenConfig almacen(Ruta());
    if (GetParam().lineaVacia) {
        EXPECT_EQ(CargarConfiguracion(almacen).LineaVacia, *GetParam().lineaVacia);
    } else {
        EXPECT_EQ(DescripcionDelFallo(almacen),
                  std::string(R"(el valor de "LineaVacia" no es un número entero: ")") +
                      GetParam().texto + "\"");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LineaVaciaGuardadaTest,
    testing::Values(CasoLineaVacia{"Cero", "0", false}, CasoLineaVacia{"Uno", "1", true},
                    CasoLineaVacia{"Gris", "2", false}, CasoLineaVacia{"Negativo", "-5", false},
                    CasoLineaVacia{"Siete", "7", false},
                    CasoLineaVacia{"UnoEntreEspacios", " 1 ", true},
                    CasoLineaVacia{"MasUno", "+1", true}, CasoLineaVacia{"Vacio", "", std::nullopt},
                    CasoLineaVacia{"Letras", "abc", std::nullopt},
                    CasoLineaVacia{"Fraccion", "1.0", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CargarConfiguracionTest, FailureNamesTheFirstBadEntryInReadingOrder) {
    Guardar({{"Property", "x"}, {"If", "y"}, {"For", "z"}});
    EXPECT_EQ(DescripcionDelFallo(AlmacenConfig(Ruta())),
              R"(el valor de "If" no es un ancho de 0 a 99 espacios: "y")");
}

TEST_F(CargarConfiguracionTest, DamagedStoreStopsTheRunNamingTheFile) {
    EscribirArchivo("[Config\nFor=5\n");
    const AlmacenConfig almacen(Ruta());
    try {
        CargarConfiguracion(almacen);
        FAIL() << "a damaged store was used";
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Numero(), numero_fallo::kErrorEntradaSalida);
        EXPECT_EQ(fallo.Descripcion(), "No se pudo leer la configuración del archivo " +
                                           almacen.Archivo().toStdString() +
                                           ": el archivo está dañado");
    }
}

QByteArray BytesAlAzar(qsizetype cuantos) {
    QRandomGenerator azar(20240305);
    QByteArray bytes(cuantos, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(azar.bounded(256));
    }
    return bytes;
}

struct CasoDano {
    const char* nombre;
    QByteArray contenido;
    friend void PrintTo(const CasoDano& caso, std::ostream* os) { *os << caso.nombre; }
};

class AlmacenDanadoTest : public AlmacenTemporal, public testing::WithParamInterface<CasoDano> {};

// Damage that the store finds only when it reads further than "Config", and
// damage that it finds once and not when the same file is opened again.
TEST_P(AlmacenDanadoTest, EveryRunIsStoppedUntilTheFileIsMended) {
    EscribirArchivo(GetParam().contenido);
    for (int vez = 0; vez < 2; ++vez) {
        const AlmacenConfig almacen(Ruta());
        EXPECT_THROW(CargarConfiguracion(almacen), Fallo) << "opening " << vez;
    }
    EscribirArchivo("[Config]\nFor=7\n");
    EXPECT_EQ(CargarConfiguracion(AlmacenConfig(Ruta())).For, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Danos, AlmacenDanadoTest,
    testing::Values(CasoDano{"SeccionRota", "[Config\nFor=5\n"},
                    CasoDano{"Nulos", QByteArray(512, '\0')},
                    CasoDano{"BytesAlAzar", BytesAlAzar(4096)},
                    CasoDano{"BasuraTrasLaSeccion", "[Config]\nFor=5\n" + BytesAlAzar(4096)}),
    [](const testing::TestParamInfo<CasoDano>& info) { return std::string(info.param.nombre); });

TEST_F(CargarConfiguracionTest, StoreThatCannotBeOpenedStopsTheRunNamingTheFile) {
    ASSERT_TRUE(QDir().mkpath(Ruta()));
    const AlmacenConfig almacen(Ruta());
    try {
        CargarConfiguracion(almacen);
        FAIL() << "an unreadable store was taken as empty";
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Numero(), numero_fallo::kErrorAccesoRuta);
        EXPECT_EQ(fallo.Descripcion(), "No se pudo leer la configuración del archivo " +
                                           almacen.Archivo().toStdString() +
                                           ": la ruta es una carpeta, no un archivo");
    }
}

}  // namespace
}  // namespace sangrix
