#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "ProyectoDePrueba.h"
#include "apoyo/ImprimirQString.h"
#include "apoyo/Sistema.h"
#include "errors/Fallo.h"
#include "project/BuscarArchivo.h"
#include "project/ObtenerRuta.h"

namespace sangrix {
namespace {

using prueba::ProyectoDePrueba;

struct CasoRuta {
    const char* nombre;
    // "%RAIZ%" stands for the tree's folder, "%RAIZ\%" for it with backslashes.
    const char* linea;
    const char* tipo;
    const char* esperada;  // inside the tree; "" for a member found nowhere
};

void PrintTo(const CasoRuta& caso, std::ostream* os) {
    *os << caso.linea;
}

class ObtenerRutaTest : public testing::TestWithParam<CasoRuta> {
  protected:
    QString Linea(const char* plantilla) const {
        QString raizInvertida = proyecto_.Raiz();
        raizInvertida.replace(u'/', u'\\');
        return QString::fromUtf8(plantilla)
            .replace(QStringLiteral("%RAIZ\\%"), raizInvertida)
            .replace(QStringLiteral("%RAIZ%"), proyecto_.Raiz());
    }

    ProyectoDePrueba proyecto_;
};

TEST_P(ObtenerRutaTest, GivesThePathOfTheFileOnDisk) {
    ASSERT_TRUE(proyecto_.Valido());
    const CasoRuta& caso = GetParam();
    if (std::string_view(caso.nombre).find("DifferingInCase") != std::string_view::npos) {
        SALTAR_SIN_MAYUSCULAS();
    }
    EXPECT_EQ(
        ObtenerRuta(Linea(caso.linea), QString::fromUtf8(caso.tipo), proyecto_.RutaProyecto()),
        proyecto_.Ruta(QString::fromUtf8(caso.esperada)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ObtenerRutaTest,
    testing::Values(
        // Each kind with its own separator.
        CasoRuta{"FormBesideTheProject", "Form=Principal.frm", "Form", "App/Principal.frm"},
        CasoRuta{"ModuleAfterSemicolon", "Module=Utiles; Utiles.bas", "Module", "App/Utiles.bas"},
        CasoRuta{"ClassAfterSemicolon", "Class=clsCuenta; Cuenta.cls", "Class", "App/Cuenta.cls"},
        CasoRuta{"UserControl", "UserControl=Control.ctl", "UserControl", "App/Control.ctl"},
        CasoRuta{"PropertyPage", "PropertyPage=Pagina.pag", "PropertyPage", "App/Pagina.pag"},
        CasoRuta{"Designer", "Designer=Informe.Dsr", "Designer", "App/Informe.Dsr"},
        CasoRuta{"UserDocument", "UserDocument=Documento.dob", "UserDocument", "App/Documento.dob"},
        CasoRuta{"ModuleWithoutSemicolonTakesTheWholeLine", "Module=Utiles.bas", "Module", ""},
        CasoRuta{"OnlyTheFirstSeparatorCounts", "Module=Utiles; Utiles.bas; x", "Module", ""},
        // The last separator would name a file that is there.
        CasoRuta{"OnlyTheFirstEqualsSignCounts", "Form=a=Principal.frm", "Form", ""},
        CasoRuta{"OnlyTheFirstSemicolonCounts", "Module=U; a; Utiles.bas", "Module", ""},
        CasoRuta{"FormWithoutEqualsTakesTheWholeLine", "Principal.frm", "Form",
                 "App/Principal.frm"},
        // The member path itself.
        CasoRuta{"SpacesAroundAreTrimmed", "Form=  Principal.frm  ", "Form", "App/Principal.frm"},
        CasoRuta{"TabsAreNotTrimmed", "Form=\tPrincipal.frm", "Form", ""},
        CasoRuta{"BackslashesSeparateFolders", "Form=Pantallas\\Datos.frm", "Form",
                 "App/Pantallas/Datos.frm"},
        CasoRuta{"DoubledBackslashIsListedClean", "Form=Pantallas\\\\Datos.frm", "Form",
                 "App/Pantallas/Datos.frm"},
        CasoRuta{"MissingMemberIsFoundNowhere", "Form=NoExiste.frm", "Form", ""},
        CasoRuta{"EmptyMemberPathNamesTheFolder", "Form=", "Form", ""},
        CasoRuta{"FolderIsNoFile", "Form=Carpeta.frm", "Form", ""},
        CasoRuta{"DotFileIsAnOrdinaryFile", "Form=.oculto.frm", "Form", "App/.oculto.frm"},
        // Case is not told apart, as on the system the project comes from.
        CasoRuta{"OtherCaseFindsTheFileOnDisk", "Form=pantallas\\DATOS.FRM", "Form",
                 "App/Pantallas/Datos.frm"},
        CasoRuta{"OtherCaseOfANonAsciiName", "Module=M; MÓDULO.BAS", "Module", "App/Módulo.bas"},
        CasoRuta{"ExactNameWinsOverOtherCases", "Form=Doble.frm", "Form", "App/Doble.frm"},
        CasoRuta{"TwoFilesDifferingInCaseAreAmbiguous", "Form=doble.frm", "Form", ""},
        CasoRuta{"TwoFoldersDifferingInCaseAreAmbiguous", "Form=dobles\\X.frm", "Form", ""},
        // Paths that leave the project's folder.
        CasoRuta{"DotDotIsResolvedAgainstTheProjectFolder",
                 "Module=Rutinas; ..\\Comun\\Rutinas.bas", "Module", "Comun/Rutinas.bas"},
        CasoRuta{"DotDotInOtherCase", "Module=Rutinas; ..\\COMUN\\rutinas.BAS", "Module",
                 "Comun/Rutinas.bas"},
        CasoRuta{"DotDotBackIntoTheProjectFolder", "Form=..\\App\\Pantallas\\..\\Principal.frm",
                 "Form", "App/Principal.frm"},
        CasoRuta{"MissingDotDotMemberIsFoundNowhere", "Module=R; ..\\Comun\\Falta.bas", "Module",
                 ""},
        CasoRuta{"DotDotAboveTheRootStaysAtTheRoot",
                 "Form=..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x.frm",
                 "Form", ""},
        CasoRuta{"AbsoluteMemberWithSlashes", "Form=%RAIZ%/App/Principal.frm", "Form",
                 "App/Principal.frm"},
        CasoRuta{"AbsoluteMemberWithBackslashes", "Form=%RAIZ\\%\\Comun\\..\\App\\Principal.frm",
                 "Form", "App/Principal.frm"},
        CasoRuta{"AbsoluteMemberIsNotLookedForInTheProjectFolder", "Form=\\Principal.frm", "Form",
                 ""},
        CasoRuta{"DriveLetterNamesNothingHere", "Form=C:\\Principal.frm", "Form", ""},
        CasoRuta{"DriveRelativePathNamesNothingHere", "Form=C:Principal.frm", "Form", ""}),
    [](const testing::TestParamInfo<CasoRuta>& info) { return std::string(info.param.nombre); });

// Where a path starts from: only Windows has drives and network shares.
TEST(LargoDeRaiz, TellsTheRootOfEachKindOfPath) {
    struct Caso {
        const char* ruta;
        qsizetype enWindows;
        qsizetype enPosix;
    };
    for (const Caso& caso : {
             Caso{"/tmp/App.vbp", 1, 1},
             Caso{"App/App.vbp", 0, 0},
             Caso{"C:/App/App.vbp", 3, 0},
             Caso{"z:/", 3, 0},
             Caso{"C:App.vbp", 0, 0},
             Caso{"1:/App.vbp", 0, 0},
             Caso{"//servidor/recurso/App/App.vbp", 19, 1},
             Caso{"//servidor/recurso", 18, 1},
             Caso{"//servidor", 10, 1},
         }) {
#ifdef _WIN32
        EXPECT_EQ(LargoDeRaiz(QString::fromUtf8(caso.ruta)), caso.enWindows) << caso.ruta;
#else
        EXPECT_EQ(LargoDeRaiz(QString::fromUtf8(caso.ruta)), caso.enPosix) << caso.ruta;
#endif
    }
}

#ifdef _WIN32
// A member on a drive is found however the project spells the drive, its
// separators and its names, and is named as the disk spells it.
TEST(ObtenerRuta, MemberOnADriveIsFoundAndNamedAsTheDiskSpellsIt) {
    ProyectoDePrueba proyecto;
    ASSERT_TRUE(proyecto.Valido());
    QString enElProyecto = proyecto.Ruta(QStringLiteral("App/Pantallas/Datos.frm"));
    ASSERT_EQ(enElProyecto[1], u':');
    enElProyecto[0] = enElProyecto[0].toLower();
    enElProyecto = enElProyecto.toUpper().replace(u'/', u'\\');
    EXPECT_EQ(ObtenerRuta(QStringLiteral("Form=") + enElProyecto, QStringLiteral("Form"),
                          proyecto.RutaProyecto()),
              proyecto.Ruta(QStringLiteral("App/Pantallas/Datos.frm")));
}
#endif

TEST(ObtenerRuta, NulInTheMemberPathNamesNothing) {
    ProyectoDePrueba proyecto;
    ASSERT_TRUE(proyecto.Valido());
    const QString linea = QStringLiteral("Form=Principal.frm") + QChar(u'\0') + QStringLiteral("x");
    EXPECT_EQ(ObtenerRuta(linea, QStringLiteral("Form"), proyecto.RutaProyecto()), QString());
}

TEST(ObtenerRuta, AllKindsIsNoKindOfMember) {
    ProyectoDePrueba proyecto;
    try {
        ObtenerRuta(QStringLiteral("Form=Principal.frm"), QStringLiteral("< Todo >"),
                    proyecto.RutaProyecto());
        FAIL() << "no failure";
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Numero(), numero_fallo::kLlamadaNoValida);
        EXPECT_NE(fallo.Descripcion().find("< Todo >"), std::string::npos);
    }
}

// Restores the current folder when the test ends, however it ends.
class CarpetaActual {
  public:
    explicit CarpetaActual(const QString& carpeta) : anterior_(QDir::currentPath()) {
        QDir::setCurrent(carpeta);
    }
    ~CarpetaActual() { QDir::setCurrent(anterior_); }

  private:
    QString anterior_;
};

TEST(ObtenerRuta, ProjectPathWithoutFolderLooksInTheCurrentFolderAndListsItFull) {
    ProyectoDePrueba proyecto;
    ASSERT_TRUE(proyecto.Valido());
    const CarpetaActual actual(proyecto.Ruta(QStringLiteral("App")));
    EXPECT_EQ(ObtenerRuta(QStringLiteral("Form=Principal.frm"), QStringLiteral("Form"),
                          QStringLiteral("App.vbp")),
              QDir::currentPath() + QStringLiteral("/Principal.frm"));
}

// Whatever folder the program runs in, a project names the files beside it.
TEST(ObtenerRuta, MemberMissingBesideTheProjectIsNotLookedForInTheCurrentFolder) {
    ProyectoDePrueba proyecto;
    ASSERT_TRUE(proyecto.Valido());
    const CarpetaActual actual(proyecto.Ruta(QStringLiteral("Comun")));
    EXPECT_EQ(ObtenerRuta(QStringLiteral("Module=R; rutinas.bas"), QStringLiteral("Module"),
                          proyecto.RutaProyecto()),
              QString());
}

TEST(ObtenerRuta, FolderThatCannotBeSearchedIsAFailure) {
    SALTAR_SIN_PERMISOS();
    ProyectoDePrueba proyecto;
    ASSERT_TRUE(proyecto.Valido());
    const QString cerrada = proyecto.Ruta(QStringLiteral("App/Pantallas"));
    QFile::setPermissions(cerrada, QFileDevice::Permissions());
    try {
        ObtenerRuta(QStringLiteral("Form=Pantallas\\Datos.frm"), QStringLiteral("Form"),
                    proyecto.RutaProyecto());
        ADD_FAILURE() << "no failure";
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Numero(), numero_fallo::kPermisoDenegado);
        EXPECT_NE(fallo.Descripcion().find("Datos.frm"), std::string::npos);
    }
    QFile::setPermissions(cerrada,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace sangrix
