#include <gtest/gtest.h>

#include <QDir>
#include <csignal>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "FormateoDePrueba.h"
#include "apoyo/ImprimirQString.h"
#include "run/FormatearCodigoFuente.h"

namespace sangrix {
namespace {

using prueba::FormateoDePrueba;

const QString kPregunta2 = QStringLiteral(
    "Caja: Se va a formatear 2 archivo(s).\r\n"
    "Antes debería sacar una copia de seguridad. ¿Desea continuar?");

class FormatearCodigoFuenteTest : public FormateoDePrueba {
  protected:
    void Formatear() {
        resumen_ =
            FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_, marcados_);
    }

    ResumenFormateo resumen_;
};

TEST_F(FormatearCodigoFuenteTest, ConfirmedRunTakesItsStepsInOrder) {
    const QString a = AgregarArchivo("a.bas", true);
    const QString b = AgregarArchivo("b.bas", false);
    const QString c = AgregarArchivo("c.bas", true);
    Guardar("SubFunction", "2");
    horas_ = {Momento(0), Momento(7)};
    interaccion_.respuestas = {RespuestaMensaje::Si};

    Formatear();

    EXPECT_EQ(diario_, (QStringList{
                           kPregunta2,
                           "Reloj",
                           "AbrirAlmacen",
                           "Archivo(0)",
                           "AcercaDe(0)",
                           "Tipos(0)",
                           "Lista(0)",
                           "VaciarLog",
                           "Puntero(ocupado)",
                           "Log: Empezando formateo",
                           "Progreso: 0",
                           "Progreso: 50",
                           "Log: Formateando archivo " + a,
                           "Refrescar",
                           "Progreso: 100",
                           "Log: Formateando archivo " + c,
                           "Refrescar",
                           "Progreso: 0",
                           "Log: Terminó el formateo",
                           "Archivo(1)",
                           "AcercaDe(1)",
                           "Tipos(1)",
                           "Lista(1)",
                           "Puntero(normal)",
                           "Reloj",
                           "Log: Tiempo: 00:00:07",
                       }));
    EXPECT_TRUE(resumen_.empezado);
    EXPECT_EQ(resumen_.tiempo, "00:00:07");
    EXPECT_EQ(resumen_.escritos, 2);
    EXPECT_EQ(resumen_.sinCambios + resumen_.fallidos + resumen_.rechazados.size(), 0u);
    const QByteArray escrito("Attribute VB_Name = \"x\"\r\n\r\nSub A()\r\n  x\r\nEnd Sub\r\n");
    EXPECT_EQ(Leer(a), escrito);
    EXPECT_EQ(Leer(b), QByteArray(kRutina));
    EXPECT_EQ(Leer(c), escrito);
}

TEST_F(FormatearCodigoFuenteTest, ConfirmationBoxIsAQuestionWithNoAsDefault) {
    AgregarArchivo("a.bas", true);
    Formatear();
    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    const Mensaje& caja = interaccion_.mensajes.front();
    EXPECT_EQ(caja.texto, QStringLiteral("Se va a formatear 1 archivo(s).\r\nAntes debería sacar "
                                         "una copia de seguridad. ¿Desea continuar?"));
    EXPECT_EQ(caja.titulo, "Sangrix");
    EXPECT_EQ(caja.icono, IconoMensaje::Pregunta);
    EXPECT_EQ(caja.botones, BotonesMensaje::SiNo);
    EXPECT_EQ(caja.predeterminado, 1);
}

TEST_F(FormatearCodigoFuenteTest, AnsweringNoChangesNothing) {
    const QString a = AgregarArchivo("a.bas", true);
    AgregarArchivo("b.bas", true);
    ventana_.valor = 50.0f;
    interaccion_.respuestas = {RespuestaMensaje::No};

    Formatear();

    EXPECT_EQ(diario_, QStringList{kPregunta2});
    EXPECT_EQ(ventana_.valor, 50.0f);
    EXPECT_FALSE(resumen_.empezado);
    EXPECT_EQ(Leer(a), QByteArray(kRutina));
}

TEST_F(FormatearCodigoFuenteTest, NothingTickedStillLogsTheRunAndTouchesNoFile) {
    const QString a = AgregarArchivo("a.bas", false);
    horas_ = {Momento(0), Momento(1)};
    interaccion_.respuestas = {RespuestaMensaje::Si};

    Formatear();

    EXPECT_TRUE(
        diario_.startsWith("Caja: Se va a formatear 0 archivo(s).\r\n"
                           "Antes debería sacar una copia de seguridad. ¿Desea continuar?"));
    EXPECT_EQ(diario_.filter("Log: "),
              (QStringList{"Log: Empezando formateo", "Log: Terminó el formateo",
                           "Log: Tiempo: 00:00:01"}));
    EXPECT_EQ(ventana_.valores, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(Leer(a), QByteArray(kRutina));
}

TEST_F(FormatearCodigoFuenteTest, UnreadableStoredSettingStopsTheRunBeforeLocking) {
    const QString a = AgregarArchivo("a.bas", true);
    Guardar("If", "tres");
    interaccion_.respuestas = {RespuestaMensaje::Si};

    Formatear();

    ASSERT_EQ(diario_.size(), 4);
    EXPECT_EQ(diario_.mid(1, 2), (QStringList{"Reloj", "AbrirAlmacen"}));
    EXPECT_TRUE(diario_[3].startsWith("Error: frmMain - CargarConfiguracion() |  | "))
        << diario_[3].toStdString();
    EXPECT_TRUE(diario_[3].contains("If")) << diario_[3].toStdString();
    EXPECT_TRUE(diario_[3].contains("tres")) << diario_[3].toStdString();
    EXPECT_FALSE(resumen_.empezado);
    EXPECT_EQ(resumen_.tiempo, "");  // only the clock was started
    EXPECT_EQ(Leer(a), QByteArray(kRutina));
}

// A SIGTERM (or SIGINT) during a run: the file at hand is finished, no other
// is started, nothing is left beside the files, and the summary tells the
// signal for the window to end the program, even when the file at hand was
// the last one.
TEST_F(FormatearCodigoFuenteTest, SignalEndsTheRunAfterTheFileAtHand) {
    for (const QStringList& nombres : {QStringList{"a.bas", "b.bas"}, QStringList{"a.bas"}}) {
        SCOPED_TRACE(nombres.join(' ').toStdString());
        marcados_.clear();
        const QString carpeta = QString::number(nombres.size());
        ASSERT_TRUE(QDir(carpeta_.path()).mkpath(carpeta));
        for (const QString& nombre : nombres) {
            AgregarArchivo(carpeta + '/' + nombre, true);
        }
        interaccion_.respuestas = {RespuestaMensaje::Si};
        Reescritura como;
        como.antesDeEscribir = [](const std::string&) { std::raise(SIGTERM); };

        resumen_ = FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_,
                                         marcados_, como);

        EXPECT_EQ(resumen_.senal, SIGTERM);
        EXPECT_EQ(resumen_.escritos, 1);
        EXPECT_NE(Leer(marcados_[0].ruta), QByteArray(kRutina));
        for (std::size_t i = 1; i < marcados_.size(); ++i) {
            EXPECT_EQ(Leer(marcados_[i].ruta), QByteArray(kRutina));
        }
        EXPECT_TRUE(diario_.contains("Log: Terminó el formateo"));
        EXPECT_EQ(QDir(carpeta_.filePath(carpeta)).entryList(QDir::Files | QDir::Hidden), nombres);
    }
}

// A team's .sangrix.ini in the project's folder or above rules the run
// alone: the user's store is not even opened, so a value there that could
// not be used stops nothing, and keys the file leaves out take their
// defaults. The log says which file it was; a bad value there stops the run
// before any file is touched.
TEST_F(FormatearCodigoFuenteTest, ProjectSettingsFileRulesTheRunAndIsNamedInTheLog) {
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath(QStringLiteral("repo/.git")));
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath(QStringLiteral("repo/App")));
    const QString ini = Crear(QStringLiteral("repo/.sangrix.ini"), "[Config]\nSubFunction=5\n");
    const QString a = AgregarArchivo(QStringLiteral("repo/App/a.bas"), true);
    Guardar("SubFunction", "2");
    Guardar("LineaVacia", "0");
    Guardar("If", "tres");
    interaccion_.respuestas = {RespuestaMensaje::Si};
    const QString proyecto = carpeta_.filePath(QStringLiteral("repo/App/App.vbp"));

    FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_, marcados_, {},
                          proyecto);

    EXPECT_FALSE(diario_.contains(QStringLiteral("AbrirAlmacen")));
    const qsizetype empezando = diario_.indexOf(QStringLiteral("Log: Empezando formateo"));
    ASSERT_GE(empezando, 0);
    EXPECT_EQ(diario_.value(empezando + 1), "Log: Con la configuración del proyecto " + ini);
    EXPECT_EQ(Leer(a),
              QByteArray("Attribute VB_Name = \"x\"\r\n\r\nSub A()\r\n     x\r\nEnd Sub\r\n"));

    Crear(QStringLiteral("repo/.sangrix.ini"), "[Config]\nSubFunction=200000000\n");
    Crear(QStringLiteral("repo/App/a.bas"), kRutina);
    diario_.clear();
    interaccion_.respuestas = {RespuestaMensaje::Si};
    FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_, marcados_, {},
                          proyecto);
    EXPECT_FALSE(diario_.contains(QStringLiteral("Log: Empezando formateo")));
    EXPECT_EQ(Leer(a), QByteArray(kRutina));
}

// The window's run reads the project's .sangrix.ini as the command line
// does: one that is no regular file is a settings error, never a wait; one
// that another user may have changed stops the run unless the store trusts
// it. Each stops the run before any file is touched.
TEST_F(FormatearCodigoFuenteTest, ProjectSettingsFileThatIsNoFileOrNotTheUsersStopsTheRun) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in a folder nor owners that others may be";
#else
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath(QStringLiteral("repo/.git")));
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath(QStringLiteral("repo/App")));
    const QString a = AgregarArchivo(QStringLiteral("repo/App/a.bas"), true);
    const QString ini = carpeta_.filePath(QStringLiteral("repo/.sangrix.ini"));
    const QString proyecto = carpeta_.filePath(QStringLiteral("repo/App/App.vbp"));
    const auto formatear = [&] {
        diario_.clear();
        interaccion_.respuestas = {RespuestaMensaje::Si};
        FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_, marcados_, {},
                              proyecto);
        return diario_.filter(QStringLiteral("Error: "));
    };

    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
    EXPECT_EQ(formatear(), QStringList{"Error: frmMain - CargarConfiguracion() |  | No se pudo "
                                       "leer la configuración del archivo " +
                                       ini + ": es una tubería con nombre (FIFO), no un archivo"});
    EXPECT_EQ(Leer(a), QByteArray(kRutina));

    ASSERT_TRUE(QFile::remove(ini));
    Crear(QStringLiteral("repo/.sangrix.ini"), "[Config]\nSubFunction=5\n");
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::permissions(ini) | QFile::WriteOther));
    EXPECT_EQ(formatear(),
              QStringList{"Error: frmMain - CargarConfiguracion() |  | No se aplica la "
                          "configuración del archivo " +
                          ini +
                          ": otros usuarios pueden escribir en él; se aplica con "
                          "--trust-settings, o con ConfiarEnConfiguracionAjena=1 en la "
                          "configuración del usuario"});
    EXPECT_EQ(Leer(a), QByteArray(kRutina));

    Guardar("ConfiarEnConfiguracionAjena", "1");
    EXPECT_EQ(formatear(), QStringList{});
    EXPECT_EQ(Leer(a),
              QByteArray("Attribute VB_Name = \"x\"\r\n\r\nSub A()\r\n     x\r\nEnd Sub\r\n"));
#endif
}

}  // namespace
}  // namespace sangrix
