/*
 * Checks which folder is chosen for the log from three strings: the program's folder, the XDG
 * state folder and the home folder. Nothing is read from the real environment, so the same rows
 * hold on whatever machine runs them.
 */
#include <gtest/gtest.h>

#include <QString>

#include "apoyo/ImprimirQString.h"
#include "errors/CarpetaDelRegistro.h"

namespace sangrix::prueba {
namespace {

struct CasoCarpeta {
    const char* nombre;
    const char* ejecutable;
    const char* xdgStateHome;
    const char* esperada;
};

class CarpetaDelRegistroTest : public testing::TestWithParam<CasoCarpeta> {};

// An installed program never writes into bin/, even when root may; a build or
// a portable copy keeps the log beside the program, where its user looks.
TEST_P(CarpetaDelRegistroTest, IsTheStateFolderOnlyWhenInstalled) {
    const CasoCarpeta& caso = GetParam();
    EXPECT_EQ(
        ElegirCarpetaDelRegistro(QString::fromUtf8(caso.ejecutable),
                                 QString::fromUtf8(caso.xdgStateHome), QStringLiteral("/home/ana")),
        QString::fromUtf8(caso.esperada));
}

// A last path component of exactly "bin" marks an installed program: "/opt/x/bin" does,
// "/opt/binarios" doesn't. The state folder must be an absolute path; an empty or relative one
// such as "estado" falls back to .local/state under the home folder. A trailing slash on it must
// not become a double one.
INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaDelRegistroTest,
    testing::Values(
        CasoCarpeta{"Instalado", "/usr/bin", "/home/ana/.estado", "/home/ana/.estado/Sangrix"},
        CasoCarpeta{"InstaladoEnLocal", "/usr/local/bin", "", "/home/ana/.local/state/Sangrix"},
        CasoCarpeta{"EstadoConBarraFinal", "/opt/x/bin", "/var/estado/", "/var/estado/Sangrix"},
        CasoCarpeta{"EstadoRelativoNoCuenta", "/usr/bin", "estado",
                    "/home/ana/.local/state/Sangrix"},
        CasoCarpeta{"Compilado", "/home/ana/sangrix/build/src/app", "/home/ana/.estado",
                    "/home/ana/sangrix/build/src/app"},
        CasoCarpeta{"Portatil", "/media/usb/Sangrix", "", "/media/usb/Sangrix"},
        CasoCarpeta{"CarpetaQueSoloEmpiezaPorBin", "/opt/binarios", "", "/opt/binarios"}),
    [](const testing::TestParamInfo<CasoCarpeta>& info) { return info.param.nombre; });

}  // namespace
}  // namespace sangrix::prueba
