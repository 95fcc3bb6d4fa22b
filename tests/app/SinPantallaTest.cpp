#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>

#include "app/HayPantalla.h"

namespace sangrix {
namespace {

constexpr std::initializer_list<const char*> kVariables = {"DISPLAY", "WAYLAND_DISPLAY",
                                                           "QT_QPA_PLATFORM"};

struct CasoPantalla {
    const char* nombre;
    const char* variable;  // set to ":0"; none: all three unset
    bool hay;
};

void PrintTo(const CasoPantalla& caso, std::ostream* os) {
    *os << caso.nombre;
}

class HayPantallaTest : public testing::TestWithParam<CasoPantalla> {
  protected:
    void SetUp() override {
        for (const char* variable : kVariables) {
            if (qEnvironmentVariableIsSet(variable)) {
                anteriores_[variable] = qgetenv(variable);
            }
            qunsetenv(variable);
        }
    }
    void TearDown() override {
        for (const char* variable : kVariables) {
            qunsetenv(variable);
            if (const auto anterior = anteriores_.find(variable); anterior != anteriores_.end()) {
                qputenv(variable, anterior->second);
            }
        }
    }
    std::map<std::string, QByteArray> anteriores_;
};

TEST_P(HayPantallaTest, ADisplayOrAChosenPlatformLetsTheWindowOpen) {
    if (GetParam().variable != nullptr) {
        qputenv(GetParam().variable, ":0");
    }
    EXPECT_EQ(HayPantalla(), GetParam().hay);
}

INSTANTIATE_TEST_SUITE_P(
    Entorno, HayPantallaTest,
    testing::Values(CasoPantalla{"Ninguna", nullptr, false}, CasoPantalla{"X11", "DISPLAY", true},
                    CasoPantalla{"Wayland", "WAYLAND_DISPLAY", true},
                    CasoPantalla{"PlataformaElegida", "QT_QPA_PLATFORM", true}),
    [](const testing::TestParamInfo<CasoPantalla>& info) { return info.param.nombre; });

TEST(SinPantalla, ProgramSaysSoInOneLineAndEndsWithOne) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : kVariables) {
        entorno.remove(variable);
    }
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.start(SANGRIX_PROGRAMA, {});
    ASSERT_TRUE(programa.waitForFinished(30000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 1);
    const QString error = QString::fromUtf8(programa.readAllStandardError());
    EXPECT_EQ(error.count(u'\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.endsWith(u'\n'));
    EXPECT_TRUE(error.contains("no hay pantalla")) << error.toStdString();
    EXPECT_TRUE(programa.readAllStandardOutput().isEmpty());
}

}  // namespace
}  // namespace sangrix
