/*
 * Exercises CargarValores, which reads the same store for display: widths come back as the raw
 * texts for eight boxes, and the blank line as the state of a tick box. Where CargarConfiguracion
 * throws, this reports: each trouble is added to `problemas` and a value to show is still given.
 * The tests therefore check both halves of ValoresLeidos, the values and the list of problems.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <ostream>
#include <string>

#include "AlmacenTemporal.h"
#include "settings/CargarValores.h"

namespace sangrix {
namespace {

using prueba::AlmacenTemporal;

using Cajas = std::array<QString, 8>;

// Fills all eight boxes with one text, for comparing the whole array at once.
Cajas TodasIguales(const QString& texto) {
    Cajas cajas;
    cajas.fill(texto);
    return cajas;
}

class CargarValoresTest : public AlmacenTemporal {};

TEST_F(CargarValoresTest, NothingStoredShowsThreeInEveryBoxAndTheBoxTicked) {
    const ValoresLeidos leidos = CargarValores(AlmacenConfig(Ruta()));
    EXPECT_EQ(leidos.valores.anchos, TodasIguales("3"));
    EXPECT_EQ(leidos.valores.lineaVacia, kCasillaMarcada);
    EXPECT_TRUE(leidos.problemas.empty());
}

// Fixes which box belongs to which key: from 0 to 7 they are DoWhile, If, Select, SubFunction,
// TypeEnum, For, With and Property. Texts such as "abc" or " -4 ", which CargarConfiguracion
// refuses as widths, are passed on as they are and count as no problem.
TEST_F(CargarValoresTest, WidthTextsGoToTheirBoxesUnchanged) {
    Guardar({{"DoWhile", "0"},
             {"If", "12"},
             {"Select", " -4 "},
             {"SubFunction", ""},
             {"TypeEnum", "abc"},
             {"For", "1.5"},
             {"With", "9"},
             {"Property", "2147483648"}});
    const ValoresLeidos leidos = CargarValores(AlmacenConfig(Ruta()));
    EXPECT_EQ(leidos.valores.anchos,
              (Cajas{"0", "12", " -4 ", "", "abc", "1.5", "9", "2147483648"}));
    EXPECT_TRUE(leidos.problemas.empty());
}

// QSettings reads an unquoted comma in an INI file as a separator, so 1,5 arrives as a list of two
// texts. They are joined again with a comma and a space, which is why the box shows "1, 5".
TEST_F(CargarValoresTest, HandWrittenListIsShownAsItsText) {
    EscribirArchivo("[Config]\nFor=1,5\n");
    EXPECT_EQ(CargarValores(AlmacenConfig(Ruta())).valores.anchos[5], "1, 5");
}

// One row of the tick box table: the stored text, the state to show, and the part of the message
// that tells why the text was refused.
struct CasoCasilla {
    const char* nombre;
    const char* texto;
    int estado;
    const char* motivo;  // empty: no problem
};

// Rows are shown by their name.
void PrintTo(const CasoCasilla& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class CasillaGuardadaTest : public AlmacenTemporal,
                            public testing::WithParamInterface<CasoCasilla> {};

TEST_P(CasillaGuardadaTest, StateIsShownOrReportedAndTicked) {
    const QString texto = QString::fromUtf8(GetParam().texto);
    // "For" is stored as well, to show that a bad "LineaVacia" does not keep the other entries
    // from being read.
    Guardar({{"LineaVacia", texto}, {"For", "5"}});
    const ValoresLeidos leidos = CargarValores(AlmacenConfig(Ruta()));

    EXPECT_EQ(leidos.valores.lineaVacia, GetParam().estado);
    EXPECT_EQ(leidos.valores.anchos[5], "5");
    if (std::string(GetParam().motivo).empty()) {
        EXPECT_TRUE(leidos.problemas.empty());
        return;
    }
    // This has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(leidos.problemas.size(), 1u);
    const ProblemaValor& problema = leidos.problemas.front();
    EXPECT_EQ(problema.clave, "LineaVacia");
    EXPECT_EQ(problema.texto, texto);
    EXPECT_EQ(problema.fallo.Numero(), numero_fallo::kTiposNoCoinciden);
    EXPECT_EQ(problema.fallo.Origen(), "Sangrix");
    // For the row Tres the whole message reads: El valor guardado de "LineaVacia" no es 0, 1 ni 2:
    // "3".
    EXPECT_EQ(problema.fallo.Descripcion(), std::string("El valor guardado de \"LineaVacia\" ") +
                                                GetParam().motivo + ": \"" + GetParam().texto +
                                                "\"");
}

// Every refused text shows the box ticked, the same state as when nothing is stored. 2147483648 is
// written as an integer, so it is refused for not being 0, 1 or 2 and not for being no number.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CasillaGuardadaTest,
    testing::Values(CasoCasilla{"Vacia", "0", kCasillaVacia, ""},
                    CasoCasilla{"Marcada", "1", kCasillaMarcada, ""},
                    CasoCasilla{"Gris", "2", kCasillaGris, ""},
                    CasoCasilla{"GrisEntreEspacios", " 2 ", kCasillaGris, ""},
                    CasoCasilla{"TextoVacio", "", kCasillaMarcada, "no es un número entero"},
                    CasoCasilla{"Letras", "abc", kCasillaMarcada, "no es un número entero"},
                    CasoCasilla{"Fraccion", "1.5", kCasillaMarcada, "no es un número entero"},
                    CasoCasilla{"FueraDeRango", "2147483648", kCasillaMarcada, "no es 0, 1 ni 2"},
                    CasoCasilla{"Tres", "3", kCasillaMarcada, "no es 0, 1 ni 2"},
                    CasoCasilla{"MenosUno", "-1", kCasillaMarcada, "no es 0, 1 ni 2"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The damage belongs to the file and to no entry, so the problem's key is empty. The 5 under the
// broken header is still shown, and box 0, which has no entry, gets the default 3.
TEST_F(CargarValoresTest, DamagedStoreIsReportedAndWhatCouldBeReadIsShown) {
    EscribirArchivo("[Config\nFor=5\n");
    const AlmacenConfig almacen(Ruta());
    const ValoresLeidos leidos = CargarValores(almacen);

    ASSERT_EQ(leidos.problemas.size(), 1u);
    EXPECT_TRUE(leidos.problemas[0].clave.isEmpty());
    EXPECT_EQ(leidos.problemas[0].fallo.Descripcion(),
              "No se pudo leer la configuración del archivo " + almacen.Archivo().toStdString() +
                  ": el archivo está dañado");
    EXPECT_EQ(leidos.valores.anchos[5], "5");
    EXPECT_EQ(leidos.valores.anchos[0], "3");
}

// With a folder in the store's place nothing can be read, so every value is a default, and the one
// problem tells this apart from an empty store.
TEST_F(CargarValoresTest, StoreThatCannotBeOpenedIsReportedAndDefaultsAreShown) {
    ASSERT_TRUE(QDir().mkpath(Ruta()));
    const ValoresLeidos leidos = CargarValores(AlmacenConfig(Ruta()));
    ASSERT_EQ(leidos.problemas.size(), 1u);
    EXPECT_EQ(leidos.problemas[0].fallo.Numero(), numero_fallo::kErrorAccesoRuta);
    EXPECT_EQ(leidos.valores.anchos, TodasIguales("3"));
    EXPECT_EQ(leidos.valores.lineaVacia, kCasillaMarcada);
}

}  // namespace
}  // namespace sangrix
