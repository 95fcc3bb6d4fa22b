// The faults of the machine that a formatting run of the window meets, one
// row each: what the user's files hold afterwards, byte for byte, and what
// the run tells the user.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "VentanaSimulada.h"
#include "apoyo/Averias.h"
#include "apoyo/DiscoLimitado.h"
#include "apoyo/EstadoDelArchivo.h"
#include "apoyo/ImprimirQString.h"
#include "engine/FormatearTexto.h"
#include "errors/Cp1252.h"
#include "errors/ReporteroErrores.h"
#include "run/FormatearCodigoFuente.h"

namespace sangrix {
namespace {

using prueba::Averia;
using prueba::Averias;
using prueba::BytesAlAzar;
using prueba::Escribir;
using prueba::Esperado;
using prueba::Estado;
using prueba::Formateado;
using prueba::InteraccionAnotada;
using prueba::kSoloLectura;
using prueba::Leer;
using prueba::LimiteDeTamano;
using prueba::NombresEn;
using prueba::Queda;
using prueba::VentanaSimulada;

// What a member file holds after the run.
// Where the entry of the failure went.
enum class Log { Ninguno, JuntoAlEjecutable, EnLosDatosDelUsuario };

struct CasoFallo {
    const char* nombre;
    Averia averia;
    Queda a, b, c;  // b is the file the fault strikes; a comes before it, c after
    // The report, if any: its place, the box's own message and the failure's
    // number and description, "{b}" and "{ini}" standing for the paths.
    const char* lugar;
    const char* mensaje;
    std::int32_t numero;
    const char* descripcion;
    Log log;
    friend void PrintTo(const CasoFallo& caso, std::ostream* os) { *os << caso.nombre; }
};

constexpr const char* kObjetos = "frmMain - FormatearObjetos()";
constexpr const char* kArchivo = "frmMain - FormatearArchivo()";
constexpr const char* kConfiguracion = "frmMain - CargarConfiguracion()";
constexpr const char* kHubo = "Hubo un error al intentar formatear el archivo:\r\n{b}";

// The window's run, confirmed, over three ticked members a, b and c, with a
// real error reporter whose log goes to a folder of the test, and a store
// that holds SubFunction=5. b lives in a folder of its own, where the disk
// of the DiscoLleno row is mounted.
class FallosDelFormateoTest : public testing::TestWithParam<CasoFallo> {
  protected:
    class VentanaQueReporta : public VentanaSimulada {
      public:
        VentanaQueReporta(QStringList& diario, ReporteroErrores& reportero)
            : VentanaSimulada(diario), reportero_(reportero) {}
        void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override {
            VentanaSimulada::MostrarError(lugar, mensaje, fallo);
            reportero_.Reportar(lugar, mensaje, fallo);
        }

      private:
        ReporteroErrores& reportero_;
    };

    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        homeAnterior_ = qgetenv("HOME");
        ASSERT_TRUE(QDir().mkpath(Ruta("casa")));
        qputenv("HOME", QFile::encodeName(Ruta("casa")));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Sangrix"));
        ASSERT_TRUE(LogDelUsuario().startsWith(Ruta("casa")));

        ASSERT_TRUE(QDir().mkpath(CarpetaDisco()));
        ASSERT_TRUE(QDir().mkpath(CarpetaLog()));
        Escribir(RutaIni(), "[Config]\nSubFunction=5\n");
        a_ = Ruta("a.bas");
        c_ = Ruta("c.bas");
        Escribir(a_, kPequeno);
        Escribir(c_, kPequeno);
        b_ = CarpetaDisco() + "/b.bas";
        marcados_ = {{a_}, {b_}, {c_}};
    }
    void TearDown() override { qputenv("HOME", homeAnterior_); }

    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QString CarpetaDisco() const { return Ruta("disco"); }
    QString CarpetaLog() const { return Ruta("bin"); }
    QString RutaIni() const { return Ruta("Sangrix.ini"); }
    static QString LogDelUsuario() {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
               "/Errores.log";
    }

    QString Sustituir(const char* texto) const {
        return QString::fromUtf8(texto).replace("{b}", b_).replace("{ini}", RutaIni());
    }

    // Sets the fault up; the size limit is only taken right before the run,
    // so that the test's own files can still be written.
    void Preparar(Averia averia) {
        if (averias_.Preparar(averia, b_, CarpetaDisco(), RutaIni())) {
            return;
        }
        switch (averia) {
            case Averia::BorradoAntesDeEscribir:
                trasLeerB_ = [this] { ASSERT_TRUE(QFile::remove(b_)); };
                break;
            case Averia::SoloLecturaAntesDeEscribir:
                trasLeerB_ = [this] { ASSERT_TRUE(QFile::setPermissions(b_, kSoloLectura)); };
                break;
            case Averia::CarpetaAntesDeEscribir:
                trasLeerB_ = [this] {
                    ASSERT_TRUE(QFile::remove(b_));
                    ASSERT_TRUE(QDir().mkdir(b_));
                };
                break;
            case Averia::CarpetaDelLogNoEscribible:
                ASSERT_TRUE(QDir(CarpetaLog()).removeRecursively());
                Escribir(CarpetaLog(), "no es una carpeta");
                trasLeerB_ = [this] { ASSERT_TRUE(QFile::setPermissions(b_, kSoloLectura)); };
                break;
            default:
                FAIL() << "not a fault of the window's run";
        }
    }

    void Formatear() {
        interaccion_.respuestas = {RespuestaMensaje::Si};
        Reescritura como;
        como.antesDeEscribir = [this](const std::string& ruta) {
            if (QString::fromStdString(ruta) == b_ && trasLeerB_) {
                trasLeerB_();
            }
        };
        std::optional<LimiteDeTamano> limite;
        if (averias_.Limite()) {
            limite.emplace(*averias_.Limite());
        }
        FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_, marcados_, como);
    }

    static constexpr const char* kPequeno =
        "Attribute VB_Name = \"a\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";

    QTemporaryDir carpeta_;
    QByteArray homeAnterior_;
    Averias averias_;  // its disk unmounted before its folder goes
    std::function<void()> trasLeerB_;
    QString a_, b_, c_;
    std::vector<ArchivoMarcado> marcados_;

    QStringList diario_;
    InteraccionAnotada interaccion_{diario_};
    ReporteroErrores reportero_{interaccion_, CarpetaLog(),
                                [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); }};
    VentanaQueReporta ventana_{diario_, reportero_};
    Cronometro cronometro_{[] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); }};
    AbrirAlmacen abrirAlmacen_ = [this] { return std::make_unique<AlmacenConfig>(RutaIni()); };
};

TEST_P(FallosDelFormateoTest, FilesAreOldOrNewBytesAndTheFaultIsToldNamingTheFile) {
    const CasoFallo& caso = GetParam();
    Preparar(caso.averia);
    const std::string grande = Leer(b_);

    // A store that stops a run stops the next one too: the program keeps the
    // store it read in memory, but not the fact that it was damaged.
    const int vueltas = caso.lugar == kConfiguracion ? 2 : 1;
    for (int i = 0; i < vueltas; ++i) {
        Formatear();
    }

    EXPECT_EQ(Estado(Leer(a_), kPequeno), Esperado(caso.a));
    EXPECT_EQ(Estado(Leer(b_), grande), Esperado(caso.b));
    EXPECT_EQ(Estado(Leer(c_), kPequeno), Esperado(caso.c));
    EXPECT_EQ(QFileInfo(b_).isDir(), caso.b == Queda::Carpeta);

    // Nothing is left beside the files: no temporary file, no copy.
    QStringList enElDisco = averias_.OtrosEnElDisco();
    if (caso.b != Queda::Ausente) {
        enElDisco.append("b.bas");
    }
    enElDisco.sort();
    EXPECT_EQ(NombresEn(CarpetaDisco()).join(" "), enElDisco.join(" "));
    EXPECT_EQ(NombresEn(carpeta_.path()).join(" "), "Sangrix.ini a.bas bin c.bas casa disco");

    const QString descripcion = averias_.Motivo(Sustituir(caso.descripcion));
    const QStringList errores = diario_.filter("Error: ");
    if (*caso.lugar == '\0') {
        EXPECT_EQ(errores.join("\n"), "");
    } else {
        const QString error = "Error: " + QString::fromUtf8(caso.lugar) + " | " +
                              Sustituir(caso.mensaje) + " | " + descripcion;
        EXPECT_EQ(errores.join("\n"), QStringList(vueltas, error).join("\n"));
        const QString caja = *caso.mensaje != '\0'
                                 ? Sustituir(caso.mensaje)
                                 : "Nro: " + QString::number(caso.numero) +
                                       "\r\nOrigen: Sangrix\r\nDescripción: " + descripcion;
        ASSERT_EQ(interaccion_.mensajes.size(), 2u * vueltas);
        EXPECT_EQ(interaccion_.mensajes.back().texto.toStdString(), caja.toStdString());
    }

    const std::string entrada = cp1252::DesdeUtf8(
        ("\"Nro. Error  : " + QString::number(caso.numero) + "\"\r\n\"Origen      : Sangrix\"\r\n" +
         "\"Descripción : " + descripcion + "\"\r\n")
            .toStdString());
    const QString logJunto = CarpetaLog() + "/Errores.log";
    EXPECT_EQ(Leer(logJunto).find(entrada) != std::string::npos,
              caso.log == Log::JuntoAlEjecutable);
    EXPECT_EQ(Leer(LogDelUsuario()).find(entrada) != std::string::npos,
              caso.log == Log::EnLosDatosDelUsuario);

    // A run that started always ends its log and unlocks the window.
    const bool empezo = diario_.contains("Log: Empezando formateo");
    EXPECT_EQ(empezo, caso.lugar != kConfiguracion);
    if (empezo) {
        EXPECT_TRUE(diario_.endsWith("Log: Tiempo: 00:00:00")) << diario_.join('\n').toStdString();
        EXPECT_TRUE(diario_.contains("Log: Terminó el formateo"));
    }
    EXPECT_FALSE(interaccion_.punteroOcupado);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Averias, FallosDelFormateoTest,
    testing::Values(
        CasoFallo{"DiscoLlenoDuranteLaEscritura", Averia::DiscoLleno,
                  Queda::Formateado, Queda::Original, Queda::Original,
                  kObjetos, kHubo, 61, "No se pudo escribir el archivo {b}: el disco está lleno",
                  Log::JuntoAlEjecutable},
        CasoFallo{"DiscoLlenoDuranteLaEscrituraDeUnArchivoGrande",
                  Averia::DiscoLlenoConUnArchivoGrande,
                  Queda::Formateado, Queda::Original, Queda::Original,
                  kObjetos, kHubo, 61, "No se pudo escribir el archivo {b}: el disco está lleno",
                  Log::JuntoAlEjecutable},
        CasoFallo{"ArchivoMayorQueElLimiteDelSistema", Averia::LimiteDeTamano,
                  Queda::Formateado, Queda::Original, Queda::Original,
                  kObjetos, kHubo, 61,
                  "No se pudo escribir el archivo {b}: el archivo es demasiado grande",
                  Log::JuntoAlEjecutable},
        CasoFallo{"ArchivoGrandeMayorQueElLimiteDelSistema",
                  Averia::LimiteDeTamanoConUnArchivoGrande,
                  Queda::Formateado, Queda::Original, Queda::Original,
                  kObjetos, kHubo, 61,
                  "No se pudo escribir el archivo {b}: el archivo es demasiado grande",
                  Log::JuntoAlEjecutable},
        CasoFallo{"BorradoEntreLaLecturaYLaEscritura", Averia::BorradoAntesDeEscribir,
                  Queda::Formateado, Queda::Ausente, Queda::Formateado,
                  kArchivo, "", 53, "No se pudo escribir el archivo {b}: el archivo ya no existe",
                  Log::JuntoAlEjecutable},
        CasoFallo{"SoloLecturaEntreLaLecturaYLaEscritura", Averia::SoloLecturaAntesDeEscribir,
                  Queda::Formateado, Queda::Original, Queda::Original,
                  kObjetos, kHubo, 70,
                  "No se pudo escribir el archivo {b}: el archivo es de solo lectura",
                  Log::JuntoAlEjecutable},
        CasoFallo{"CarpetaEnSuLugarEntreLaLecturaYLaEscritura", Averia::CarpetaAntesDeEscribir,
                  Queda::Formateado, Queda::Carpeta, Queda::Original,
                  kObjetos, kHubo, 75,
                  "No se pudo escribir el archivo {b}: la ruta es una carpeta, no un archivo",
                  Log::JuntoAlEjecutable},
        CasoFallo{"CarpetaDelLogNoEscribible", Averia::CarpetaDelLogNoEscribible,
                  Queda::Formateado, Queda::Original, Queda::Original,
                  kObjetos, kHubo, 70,
                  "No se pudo escribir el archivo {b}: el archivo es de solo lectura",
                  Log::EnLosDatosDelUsuario},
        CasoFallo{"AlmacenQueNoSePuedeAbrir", Averia::AlmacenQueEsUnaCarpeta,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 75,
                  "No se pudo leer la configuración del archivo {ini}: la ruta es una carpeta, no un "
                  "archivo",
                  Log::JuntoAlEjecutable},
        CasoFallo{"AlmacenDeSoloLecturaSeLeeYNoSeEscribe", Averia::AlmacenDeSoloLectura,
                  Queda::Formateado, Queda::Formateado, Queda::Formateado,
                  "", "", 0, "", Log::Ninguno},
        CasoFallo{"AlmacenConBytesAlAzar", Averia::AlmacenConBytesAlAzar,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 57,
                  "No se pudo leer la configuración del archivo {ini}: el archivo está dañado",
                  Log::JuntoAlEjecutable},
        CasoFallo{"AlmacenConNulos", Averia::AlmacenConNulos,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 57,
                  "No se pudo leer la configuración del archivo {ini}: el archivo está dañado",
                  Log::JuntoAlEjecutable},
        CasoFallo{"AlmacenConBasuraTrasLaSeccion", Averia::AlmacenConBasuraTrasLaSeccion,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 57,
                  "No se pudo leer la configuración del archivo {ini}: el archivo está dañado",
                  Log::JuntoAlEjecutable},
        CasoFallo{"AlmacenConUnaSeccionRota", Averia::AlmacenConUnaSeccionRota,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 57,
                  "No se pudo leer la configuración del archivo {ini}: el archivo está dañado",
                  Log::JuntoAlEjecutable},
        CasoFallo{"AlmacenConUnValorDeUnMegabyte", Averia::AlmacenConUnValorDeUnMegabyte,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 13,
                  "{ini}: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: "
                  "\"7777777777777777777777777777777777777777…\"",
                  Log::JuntoAlEjecutable},
        CasoFallo{"AlmacenConUnAnchoDeCienMil", Averia::AlmacenConUnAnchoDeCienMil,
                  Queda::Original, Queda::Original, Queda::Original,
                  kConfiguracion, "", 13,
                  "{ini}: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: "
                  "\"100000\"",
                  Log::JuntoAlEjecutable}),
    [](const testing::TestParamInfo<CasoFallo>& info) { return std::string(info.param.nombre); });
// clang-format on

}  // namespace
}  // namespace sangrix
