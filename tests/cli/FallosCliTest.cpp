// The faults of the machine that sangrix-cli meets, one row each: what the
// user's files hold afterwards, byte for byte, and what the program says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "CliEnMarcha.h"
#include "apoyo/Averias.h"
#include "apoyo/DiscoLimitado.h"
#include "apoyo/EstadoDelArchivo.h"
#include "engine/FormatearTexto.h"

namespace sangrix::prueba {
namespace {

// What a member file holds after the run.
struct CasoFallo {
    const char* nombre;
    Averia averia;
    Queda a, b, c;
    int estado;  // the exit status
    // All that the program writes on standard error, "{b}", "{ini}" and
    // "{usuario}" standing for the paths it names.
    const char* errores;
    friend void PrintTo(const CasoFallo& caso, std::ostream* os) { *os << caso.nombre; }
};

// sangrix-cli run on the members a.bas, c.bas and disco/b.bas of a
// temporary folder, one at a time, with a settings file that holds
// SubFunction=5; or on the project App.vbp that names them. b lives in a
// folder of its own, where the disk of the DiscoLleno rows is mounted.
class FallosCliTest : public testing::TestWithParam<CasoFallo> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(QDir().mkpath(Ruta("disco")));
        Escribir(Ruta("config.ini"), "[Config]\nSubFunction=5\n");
        Escribir(Ruta("a.bas"), kPequeno);
        Escribir(Ruta("c.bas"), kPequeno);
        Escribir(Ruta("App.vbp"), kProyecto);
        argumentos_ = {"--settings", "config.ini", "-j", "1", "a.bas", "c.bas", "disco/b.bas"};
    }
    void TearDown() override { QFile::remove(AlmacenDelUsuario()); }

    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QString B() const { return Ruta("disco/b.bas"); }
    static QString AlmacenDelUsuario() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Sangrix/Sangrix.conf";
    }

    void Preparar(Averia averia) {
        if (averias_.Preparar(averia, B(), Ruta("disco"), Ruta("config.ini"))) {
            return;
        }
        switch (averia) {
            case Averia::Tuberia:
                ASSERT_TRUE(QFile::remove(B()));
                ASSERT_EQ(::mkfifo(QFile::encodeName(B()).constData(), 0644), 0);
                break;
            case Averia::AlmacenDelUsuarioConBytesAlAzar:
                ASSERT_TRUE(QDir().mkpath(QFileInfo(AlmacenDelUsuario()).path()));
                Escribir(AlmacenDelUsuario(), BytesAlAzar(4096));
                argumentos_ = {"-j", "1", "a.bas", "c.bas", "disco/b.bas"};
                break;
            case Averia::ProyectoConDatosBinariosYLineasDeUnMegabyte: {
                QByteArray proyecto = BytesAlAzar(4096) + "\r\n" + kProyecto;
                proyecto += "Form=" + QByteArray(1 << 20, 'x') + "\r\n";
                proyecto += "Module=M; " + QByteArray("..\\").repeated(1 << 18) + "a.bas\r\n";
                proyecto += QByteArray(1 << 20, '\0') + "\r\n" + kProyecto;
                Escribir(Ruta("App.vbp"), proyecto);
                argumentos_ = {"--settings", "config.ini", "App.vbp"};
                break;
            }
            case Averia::ProyectoDeCienMilLineasDeMiembro: {
                // One line in ten names a member that is not there.
                const QList<QByteArray> miembros = QByteArray(kProyecto).split('\n');
                QByteArray proyecto;
                for (int i = 0; i < 100000; ++i) {
                    proyecto += i % 10 == 9 ? "Module=F; falta" + QByteArray::number(i) + ".bas\r\n"
                                            : miembros[i % 3] + '\n';
                }
                Escribir(Ruta("App.vbp"), proyecto);
                argumentos_ = {"--settings", "config.ini", "App.vbp"};
                break;
            }
            default:
                FAIL() << "not a fault of sangrix-cli";
        }
    }

    Ejecucion Formatear() {
        CliEnMarcha cli(argumentos_, carpeta_.path().toStdString(), averias_.Limite());
        return cli.Esperar();
    }

    QString Sustituir(const char* texto) const {
        QString resultado = QString::fromUtf8(texto)
                                .replace("{ini}", Ruta("config.ini"))
                                .replace("{usuario}", AlmacenDelUsuario());
        return averias_.Motivo(resultado);
    }

    static constexpr const char* kPequeno =
        "Attribute VB_Name = \"a\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";
    static constexpr const char* kProyecto =
        "Module=A; a.bas\r\nModule=B; disco\\b.bas\r\nModule=C; c.bas\r\n";

    QTemporaryDir carpeta_;
    Averias averias_;  // its disk unmounted before its folder goes
    std::vector<std::string> argumentos_;
};

// The project's line numbers depend on the random bytes before them: they
// become "N". The lines of members found nowhere, one for each, become one
// line that counts them.
std::string SinNumerosDeLinea(const std::string& errores) {
    const QRegularExpression faltan(
        QStringLiteral("^App\\.vbp:\\d+: no se encuentra el miembro \"[^\\n]*\\n"),
        QRegularExpression::MultilineOption);
    QString texto = QString::fromStdString(errores);
    const qsizetype cuantos = texto.count(faltan);
    texto.remove(faltan);
    if (cuantos > 0) {
        texto.prepend(QStringLiteral("{faltan %1}\n").arg(cuantos));
    }
    texto.replace(
        QRegularExpression(QStringLiteral("^App\\.vbp:\\d+:"), QRegularExpression::MultilineOption),
        QStringLiteral("App.vbp:N:"));
    return texto.toStdString();
}

TEST_P(FallosCliTest, FilesAreOldOrNewBytesAndTheFaultIsToldNamingTheFile) {
    const CasoFallo& caso = GetParam();
    Preparar(caso.averia);
    const QByteArray proyecto = QByteArray::fromStdString(Leer(Ruta("App.vbp")));

    const Ejecucion e = Formatear();

    EXPECT_EQ(e.estado, caso.estado) << e.errores;
    EXPECT_EQ(SinNumerosDeLinea(e.errores), Sustituir(caso.errores).toStdString());
    EXPECT_EQ(e.salida, "");
    EXPECT_EQ(Estado(Leer(Ruta("a.bas")), kPequeno), Esperado(caso.a));
    EXPECT_EQ(Estado(Leer(B()), averias_.Original().toStdString()), Esperado(caso.b));
    EXPECT_EQ(Estado(Leer(Ruta("c.bas")), kPequeno), Esperado(caso.c));
    EXPECT_EQ(QFileInfo(B()).isDir(), caso.b == Queda::Carpeta);
    EXPECT_EQ(Leer(Ruta("App.vbp")), proyecto.toStdString());

    // Nothing is left beside the files: no temporary file, no copy.
    QStringList enElDisco = averias_.OtrosEnElDisco();
    if (caso.b != Queda::Ausente) {
        enElDisco.append("b.bas");
    }
    enElDisco.sort();
    EXPECT_EQ(NombresEn(Ruta("disco")).join(" "), enElDisco.join(" "));
    EXPECT_EQ(NombresEn(carpeta_.path()).join(" "), "App.vbp a.bas c.bas config.ini disco");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Averias, FallosCliTest,
    testing::Values(
        CasoFallo{"DiscoLlenoDuranteLaEscritura", Averia::DiscoLleno,
                  Queda::Formateado, Queda::Original, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "el disco está lleno\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"DiscoLlenoDuranteLaEscrituraDeUnArchivoGrande",
                  Averia::DiscoLlenoConUnArchivoGrande,
                  Queda::Formateado, Queda::Original, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "el disco está lleno\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"ArchivoMayorQueElLimiteDelSistema", Averia::LimiteDeTamano,
                  Queda::Formateado, Queda::Original, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "el archivo es demasiado grande\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"ArchivoGrandeMayorQueElLimiteDelSistema",
                  Averia::LimiteDeTamanoConUnArchivoGrande,
                  Queda::Formateado, Queda::Original, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "el archivo es demasiado grande\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"MiembroQueEsUnaTuberia", Averia::Tuberia,
                  Queda::Formateado, Queda::Tuberia, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo abrir el archivo: "
                  "es una tubería con nombre (FIFO), no un archivo\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"AlmacenQueNoSePuedeAbrir", Averia::AlmacenQueEsUnaCarpeta,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}: no se pudo leer la configuración del archivo: "
                  "la ruta es una carpeta, no un archivo\n"},
        CasoFallo{"AlmacenDeSoloLecturaSeLeeYNoSeEscribe", Averia::AlmacenDeSoloLectura,
                  Queda::Formateado, Queda::Formateado, Queda::Formateado, 0,
                  "Archivos: 3 escritos, 0 ya formateados, 0 sin cuadrar, 0 con errores.\n"},
        CasoFallo{"AlmacenConBytesAlAzar", Averia::AlmacenConBytesAlAzar,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}: no se pudo leer la configuración del archivo: "
                  "el archivo está dañado\n"},
        CasoFallo{"AlmacenConNulos", Averia::AlmacenConNulos,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}: no se pudo leer la configuración del archivo: "
                  "el archivo está dañado\n"},
        CasoFallo{"AlmacenConBasuraTrasLaSeccion", Averia::AlmacenConBasuraTrasLaSeccion,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}: no se pudo leer la configuración del archivo: "
                  "el archivo está dañado\n"},
        CasoFallo{"AlmacenConUnaSeccionRota", Averia::AlmacenConUnaSeccionRota,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}:1: falta el \"]\" de la sección: \"[Config\"\n"},
        CasoFallo{"AlmacenConUnValorDeUnMegabyte", Averia::AlmacenConUnValorDeUnMegabyte,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}:2: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: "
                  "\"7777777777777777777777777777777777777777…\"\n"},
        CasoFallo{"AlmacenConUnAnchoDeCienMil", Averia::AlmacenConUnAnchoDeCienMil,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}:2: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: "
                  "\"100000\"\n"},
        CasoFallo{"AlmacenDelUsuarioConBytesAlAzar", Averia::AlmacenDelUsuarioConBytesAlAzar,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{usuario}: no se pudo leer la configuración del archivo: "
                  "el archivo está dañado\n"},
        CasoFallo{"ProyectoConDatosBinariosYLineasDeUnMegabyte",
                  Averia::ProyectoConDatosBinariosYLineasDeUnMegabyte,
                  Queda::Formateado, Queda::Formateado, Queda::Formateado, 2,
                  "App.vbp:N: no se formatea el miembro \"Form="
                  "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\": "
                  "la ruta es demasiado larga\n"
                  "App.vbp:N: no se formatea el miembro \""
                  "Module=M; ..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\"
                  "..\\..\\..\\..\\..\\..\\..\\.…\": la ruta es demasiado larga\n"
                  "Archivos: 3 escritos, 0 ya formateados, 0 sin cuadrar, 2 con errores.\n"},
        CasoFallo{"ProyectoDeCienMilLineasDeMiembro", Averia::ProyectoDeCienMilLineasDeMiembro,
                  Queda::Formateado, Queda::Formateado, Queda::Formateado, 2,
                  "{faltan 10000}\n"
                  "Archivos: 3 escritos, 0 ya formateados, 0 sin cuadrar, 10000 con errores.\n"}),
    [](const testing::TestParamInfo<CasoFallo>& info) { return std::string(info.param.nombre); });
// clang-format on

}  // namespace
}  // namespace sangrix::prueba
