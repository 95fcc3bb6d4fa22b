#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>

#include "Aplicacion.h"
#include "app/ArgumentosVentana.h"

namespace sangrix {
namespace {

using Pide = ArgumentosVentana::Pide;

struct CasoArgumentos {
    const char* nombre;
    QStringList argumentos;
    Pide pide;
    const char* proyecto;
    const char* error;
};

void PrintTo(const CasoArgumentos& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ArgumentosVentanaTest : public testing::TestWithParam<CasoArgumentos> {};

TEST_P(ArgumentosVentanaTest, ReadsOneProjectOrHelpOrVersion) {
    const CasoArgumentos& caso = GetParam();
    const ArgumentosVentana leidos = LeerArgumentosVentana(caso.argumentos);
    EXPECT_EQ(leidos.pide, caso.pide);
    EXPECT_EQ(leidos.proyecto.toStdString(), caso.proyecto);
    EXPECT_EQ(leidos.error.toStdString(), caso.error);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArgumentosVentanaTest,
    testing::Values(
        CasoArgumentos{"Nada", {}, Pide::Ventana, "", ""},
        CasoArgumentos{"Proyecto", {"App/App.vbp"}, Pide::Ventana, "App/App.vbp", ""},
        CasoArgumentos{"ProyectoConGuion", {"--", "-raro.vbp"}, Pide::Ventana, "-raro.vbp", ""},
        CasoArgumentos{"Ayuda", {"App.vbp", "--help"}, Pide::Ayuda, "", ""},
        CasoArgumentos{"VersionCorta", {"-V"}, Pide::Version, "", ""},
        CasoArgumentos{"VersionTrasUnError", {"--nada", "--version"}, Pide::Version, "", ""},
        CasoArgumentos{"VersionTrasDosGuionesEsUnProyecto",
                       {"--", "--version"},
                       Pide::Ventana,
                       "--version",
                       ""},
        CasoArgumentos{"OpcionDesconocida",
                       {"--nada", "App.vbp"},
                       Pide::Error,
                       "",
                       "opción desconocida: --nada"},
        CasoArgumentos{
            "DosProyectos", {"A.vbp", "B.vbp"}, Pide::Error, "", "sobra el argumento: B.vbp"}),
    [](const testing::TestParamInfo<CasoArgumentos>& info) { return info.param.nombre; });

// Help and the version answer on a machine without a display, as a package
// manager's or a user's shell asks for them.
TEST(ProgramaVentana, AnswersHelpAndVersionWithoutADisplay) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        entorno.remove(variable);
    }
    const auto ejecutar = [&entorno](const QStringList& argumentos) {
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(SANGRIX_PROGRAMA, argumentos);
        EXPECT_TRUE(programa.waitForFinished(30000));
        EXPECT_EQ(programa.exitCode(), 0);
        EXPECT_TRUE(programa.readAllStandardError().isEmpty());
        return QString::fromUtf8(programa.readAllStandardOutput());
    };
    EXPECT_EQ(ejecutar({"--version"}),
              QStringLiteral("sangrix %1\n").arg(aplicacion::kVersionTexto));
    EXPECT_TRUE(ejecutar({"-h"}).startsWith("Uso: sangrix [PROYECTO.vbp]\n"));
}

}  // namespace
}  // namespace sangrix
