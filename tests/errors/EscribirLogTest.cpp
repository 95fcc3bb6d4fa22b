#include <QFileInfo>

#include "EntornoErrores.h"
#include "apoyo/Sistema.h"
#include "errors/CarpetaDelEjecutable.h"
#include "plataforma/Terminal.h"

namespace sangrix::prueba {
namespace {

// The exact bytes of one entry at the fixture's fixed time, in Windows-1252 with CR LF line ends.
// A change to a label, its padding or the separator breaks the comparison.
const std::string kEntrada =
    "\"Fecha/Hora  : 2024/3/5 - 9:7:3\"\r\n"
    "\"Projecto    : Sangrix\"\r\n"
    "\"Proc./Func. : frmMain - SetLog()\"\r\n"
    "\"Nro. Error  : 70\"\r\n"
    "\"Origen      : Sangrix\"\r\n"
    "\"Descripci\xF3n : permiso denegado\"\r\n"
    "\r\n"
    "\"----------------------------------------\"\r\n"
    "\r\n";

// How the executable's directory is made unwritable; root ignores file
// permissions, so the path itself is made impossible to open.
// A link or a pipe in the log's place must be neither written through nor
// waited on.
enum class Bloqueo {
    CarpetaEsUnArchivo,
    CarpetaBajoUnArchivo,
    LogEsUnaCarpeta,
    LogEsUnEnlace,
    LogEsUnaTuberia,
    LogDeOtroUsuario,
};

struct CasoBloqueo {
    const char* nombre;
    Bloqueo bloqueo;
    friend void PrintTo(const CasoBloqueo& caso, std::ostream* os) { *os << caso.nombre; }
};

class LogDeRespaldoTest : public EntornoErrores, public testing::WithParamInterface<CasoBloqueo> {
  protected:
    QString CarpetaNoEscribible() {
        switch (GetParam().bloqueo) {
            case Bloqueo::CarpetaEsUnArchivo:
                return CrearArchivo(QStringLiteral("archivo"));
            case Bloqueo::CarpetaBajoUnArchivo:
                return CrearArchivo(QStringLiteral("archivo")) + QStringLiteral("/bin");
            case Bloqueo::LogEsUnaCarpeta:
                EXPECT_TRUE(QDir().mkpath(LogDelExe()));
                return carpetaExe_;
            case Bloqueo::LogEsUnEnlace:
                EXPECT_TRUE(QFile::link(CrearArchivo(QStringLiteral("ajeno")), LogDelExe()));
                return carpetaExe_;
            case Bloqueo::LogEsUnaTuberia:
                EXPECT_EQ(CrearTuberia(LogDelExe()), 0);
                return carpetaExe_;
            case Bloqueo::LogDeOtroUsuario:
                EXPECT_EQ(CrearDeOtroUsuario(LogDelExe()), 0);
                return carpetaExe_;
        }
        return {};
    }
};

TEST_P(LogDeRespaldoTest, UnwritableExecutableDirectoryLogsInTheUserDataFolder) {
    if (GetParam().bloqueo == Bloqueo::LogEsUnaTuberia) {
        SALTAR_SIN_TUBERIAS();
    }
    if (GetParam().bloqueo == Bloqueo::LogDeOtroUsuario && !PuedeDarArchivosAOtros()) {
        GTEST_SKIP() << "only root makes a file of another user, and only POSIX systems tell";
    }
#ifdef _WIN32
    if (GetParam().bloqueo == Bloqueo::LogEsUnEnlace) {
        GTEST_SKIP() << "a link made on Windows is a shortcut, a plain file";
    }
#endif
    ASSERT_FALSE(QFileInfo::exists(LogDelUsuario()));
    ReporteroErrores reportero = Reportero(CarpetaNoEscribible());
    reportero.Reportar(Lugar::SetLog, "", Fallo(70, "permiso denegado"));
    reportero.Reportar(Lugar::SetLog, "", Fallo(70, "permiso denegado"));

    EXPECT_EQ(Leer(LogDelUsuario()), kEntrada + kEntrada);
    if (GetParam().bloqueo == Bloqueo::LogEsUnEnlace) {
        EXPECT_EQ(Leer(temporal_.filePath(QStringLiteral("ajeno"))), "");  // its target untouched
    }
    if (GetParam().bloqueo == Bloqueo::LogDeOtroUsuario) {
        EXPECT_EQ(Leer(LogDelExe()), "");  // the other user gets none of this user's entries
    }
    EXPECT_EQ(interaccion_.mensajes.size(), 2u);
    EXPECT_EQ(interaccion_.punteroAlMostrar, (std::vector<bool>{false, false}));
    EXPECT_FALSE(interaccion_.punteroOcupado);
}

INSTANTIATE_TEST_SUITE_P(
    Bloqueos, LogDeRespaldoTest,
    testing::Values(CasoBloqueo{"CarpetaEsUnArchivo", Bloqueo::CarpetaEsUnArchivo},
                    CasoBloqueo{"CarpetaBajoUnArchivo", Bloqueo::CarpetaBajoUnArchivo},
                    CasoBloqueo{"LogEsUnaCarpeta", Bloqueo::LogEsUnaCarpeta},
                    CasoBloqueo{"LogEsUnEnlace", Bloqueo::LogEsUnEnlace},
                    CasoBloqueo{"LogEsUnaTuberia", Bloqueo::LogEsUnaTuberia},
                    CasoBloqueo{"LogDeOtroUsuario", Bloqueo::LogDeOtroUsuario}),
    [](const testing::TestParamInfo<CasoBloqueo>& info) { return std::string(info.param.nombre); });

using LogEnErrorEstandarTest = EntornoErrores;

TEST_F(LogEnErrorEstandarTest,
       NoWritableLogAnywhereWritesTheEntryToStandardErrorAndStillShowsTheBox) {
    const QString carpeta = CrearArchivo(QStringLiteral("archivo"));
#ifdef _WIN32
    // A file where the user's data folder would go; the folders above it may
    // not exist yet, as on a new machine.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(CarpetaDelUsuario()).absolutePath()));
    QFile enSuLugar(CarpetaDelUsuario());
    ASSERT_TRUE(enSuLugar.open(QIODevice::WriteOnly));
    enSuLugar.close();
#else
    qputenv("HOME", QFile::encodeName(CrearArchivo(QStringLiteral("casa-archivo"))));
#endif
    ReporteroErrores reportero = Reportero(carpeta);

    testing::internal::CaptureStderr();
    // As the programs' main sets it up: the entry's CR LF as they are.
    plataforma::PrepararConsola();
    reportero.Reportar(Lugar::SetLog, "", Fallo(70, "permiso denegado"));
    std::string errorEstandar = testing::internal::GetCapturedStderr();
#ifdef _WIN32
    // GoogleTest reads back what it captured in text mode there: each CR LF
    // written comes back as LF, and a lone LF would have come back alone.
    ASSERT_EQ(errorEstandar.find('\r'), std::string::npos) << errorEstandar;
    for (std::size_t i = errorEstandar.find("\"\n"); i != std::string::npos;
         i = errorEstandar.find("\"\n", i + 3)) {
        errorEstandar.insert(i + 1, "\r");
    }
#endif

    EXPECT_NE(
        errorEstandar.find("\"Proc./Func. : frmMain - SetLog()\"\r\n\"Nro. Error  : 70\"\r\n"
                           "\"Origen      : Sangrix\"\r\n\"Descripción : permiso denegado\"\r\n"),
        std::string::npos)
        << errorEstandar;
    EXPECT_NE(errorEstandar.find(carpeta.toStdString() + "/Errores.log"), std::string::npos);
    EXPECT_EQ(interaccion_.mensajes.size(), 1u);
    EXPECT_FALSE(interaccion_.punteroOcupado);
    EXPECT_EQ(reportero.ErrorActual().numero, 0);
}

TEST(CarpetaDelEjecutable, BeforeTheApplicationObjectIsTheDirectoryOfTheRunningProgram) {
    // The lookup has to work before an application object exists, so this test needs a process
    // whose main creates none.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    // Both sides are made canonical, so a symbolic link or a relative part in either path makes no
    // difference.
    EXPECT_EQ(QFileInfo(CarpetaDelEjecutable()).canonicalFilePath(),
              QFileInfo(QStringLiteral(SANGRIX_CARPETA_PRUEBA)).canonicalFilePath());
}

}  // namespace
}  // namespace sangrix::prueba
