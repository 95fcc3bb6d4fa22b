/*
 * Checks the two steps behind choosing a kind of member: filling the list of kinds, and listing
 * the project's files of the chosen kind. Both work on lists that record what is done to them, so
 * one test compares the calls in their order and the other the entries left behind. The second is
 * repeated for each row of a table, on a project written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "ProyectoDePrueba.h"
#include "apoyo/AvisosAnotados.h"
#include "apoyo/ImprimirQString.h"
#include "apoyo/ListasAnotadas.h"
#include "project/CargarTipos.h"
#include "project/ClickTipo.h"

namespace sangrix {
namespace {

using prueba::AvisosAnotados;
using prueba::ListaArchivosAnotada;
using prueba::ListaTiposAnotada;
using prueba::ProyectoDePrueba;

TEST(CargarTipos, AddsTheEightKindsInOrderThenSelectsAllKinds) {
    ListaTiposAnotada combo;
    CargarTipos(combo);
    EXPECT_EQ(combo.llamadas,
              (QStringList{"Agregar < Todo >", "Agregar Form", "Agregar Module", "Agregar Class",
                           "Agregar UserControl", "Agregar PropertyPage", "Agregar Designer",
                           "Agregar UserDocument", "Seleccionar 0"}));
}

struct CasoClick {
    const char* nombre;
    // When false the click gets an empty path, although the project file is on disk all the same.
    bool conProyecto;
    const char* tipo;
    // True when the click must replace the list with the member's path, false when it must leave
    // the list as it was.
    bool lista;
};

void PrintTo(const CasoClick& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ClickTipoTest : public testing::TestWithParam<CasoClick> {};

TEST_P(ClickTipoTest, ListsOnlyWithAProjectAndAKind) {
    ProyectoDePrueba proyecto;
    ASSERT_TRUE(proyecto.Valido());
    proyecto.EscribirProyecto("Form=Principal.frm\r\n");
    ListaArchivosAnotada lista;
    // The earlier entry tells a list left alone from one that was cleared; starting empty, both
    // would look the same.
    lista.entradas = {"previa"};
    AvisosAnotados avisos;

    const CasoClick& caso = GetParam();
    ClickTipo(caso.conProyecto ? proyecto.RutaProyecto() : QString(), QString::fromUtf8(caso.tipo),
              lista, avisos);

    // With "Form" the earlier entry must be gone, so the list is replaced and not added to.
    EXPECT_EQ(lista.entradas,
              caso.lista ? QStringList{proyecto.Ruta("App/Principal.frm")} : QStringList{"previa"});
    // Clicking before there is a project or a kind is no error, so nothing is reported then
    // either.
    EXPECT_TRUE(avisos.reportes.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ClickTipoTest,
                         testing::Values(CasoClick{"NoProjectYet", false, "< Todo >", false},
                                         CasoClick{"NoKind", true, "", false},
                                         CasoClick{"ProjectAndKind", true, "Form", true}),
                         [](const testing::TestParamInfo<CasoClick>& info) {
                             return std::string(info.param.nombre);
                         });

}  // namespace
}  // namespace sangrix
