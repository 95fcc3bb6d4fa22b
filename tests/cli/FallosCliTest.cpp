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
#include "DiscoLimitado.h"
#include "EstadoDelArchivo.h"
#include "engine/FormatearTexto.h"

namespace sangrix::prueba {
namespace {

enum class Averia {
    // The disk fills while b is written, b being smaller than Qt's write
    // buffer (as most members are) or larger.
    DiscoLleno,
    DiscoLlenoConUnArchivoGrande,
    // The system refuses files past a size, the same way.
    LimiteDeTamano,
    LimiteDeTamanoConUnArchivoGrande,
    // Between the reading of b and its write-back.
    BorradoAntesDeEscribir,
    SoloLecturaAntesDeEscribir,
    CarpetaAntesDeEscribir,
    // The settings file given, or the user's own store.
    AlmacenQueEsUnaCarpeta,
    AlmacenDeSoloLectura,
    AlmacenConBytesAlAzar,
    AlmacenConNulos,
    AlmacenConBasuraTrasLaSeccion,
    AlmacenConUnaSeccionRota,
    AlmacenConUnValorDeUnMegabyte,
    AlmacenDelUsuarioConBytesAlAzar,
    // The project that names the three members.
    ProyectoConDatosBinariosYLineasDeUnMegabyte,
    ProyectoDeCienMilLineasDeMiembro,
};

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

    static void Escribir(const QString& ruta, const QByteArray& bytes) {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        ASSERT_EQ(archivo.write(bytes), bytes.size()) << ruta.toStdString();
    }
    static std::string Leer(const QString& ruta) {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll().toStdString()
                                                 : "<sin archivo>";
    }
    static QByteArray BytesAlAzar(qsizetype cuantos) {
        QRandomGenerator azar(20240305);
        QByteArray bytes(cuantos, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(azar.bounded(256));
        }
        return bytes;
    }
    // A module of `rutinas` routines, about 45 bytes each; formatting adds
    // a third.
    static QByteArray Modulo(int rutinas) {
        QByteArray texto("Attribute VB_Name = \"b\"\r\n");
        for (int i = 0; i < rutinas; ++i) {
            texto += "Sub R" + QByteArray::number(i) +
                     "()\r\nIf x Then\r\ny = 1\r\nEnd If\r\nEnd Sub\r\n";
        }
        return texto;
    }

    void Preparar(Averia averia) {
        const bool grande = averia == Averia::DiscoLlenoConUnArchivoGrande ||
                            averia == Averia::LimiteDeTamanoConUnArchivoGrande;
        original_ = Modulo(grande ? 600 : 100);
        Escribir(B(), original_);
        switch (averia) {
            case Averia::DiscoLleno:
            case Averia::DiscoLlenoConUnArchivoGrande:
                disco_.emplace(Ruta("disco"), 64 * 1024);
                if (disco_->Montado()) {
                    Escribir(B(), original_);
                    ASSERT_TRUE(disco_->Llenar("relleno", 4 * 1024));
                    otrosEnElDisco_ = {"relleno"};
                } else {
                    std::cout << "[ info ] no tmpfs (" << disco_->Motivo()
                              << "): the write is stopped by a size limit\n";
                    limite_ = 4 * 1024;
                    motivoEnLugarDe_ = {"el disco está lleno", "el archivo es demasiado grande"};
                }
                break;
            case Averia::LimiteDeTamano:
            case Averia::LimiteDeTamanoConUnArchivoGrande:
                limite_ = 4 * 1024;
                break;
            case Averia::BorradoAntesDeEscribir:
                PorTuberia([this] { ASSERT_TRUE(QFile::remove(B())); });
                break;
            case Averia::SoloLecturaAntesDeEscribir:
                PorTuberia([this] {
                    ASSERT_TRUE(QFile::remove(B()));
                    Escribir(B(), original_);
                    ASSERT_TRUE(QFile::setPermissions(B(), kSoloLectura));
                });
                break;
            case Averia::CarpetaAntesDeEscribir:
                PorTuberia([this] {
                    ASSERT_TRUE(QFile::remove(B()));
                    ASSERT_TRUE(QDir().mkdir(B()));
                });
                break;
            case Averia::AlmacenQueEsUnaCarpeta:
                ASSERT_TRUE(QFile::remove(Ruta("config.ini")));
                ASSERT_TRUE(QDir().mkdir(Ruta("config.ini")));
                break;
            case Averia::AlmacenDeSoloLectura:
                ASSERT_TRUE(QFile::setPermissions(Ruta("config.ini"), kSoloLectura));
                break;
            case Averia::AlmacenConBytesAlAzar:
                Escribir(Ruta("config.ini"), BytesAlAzar(4096));
                break;
            case Averia::AlmacenConNulos:
                Escribir(Ruta("config.ini"), QByteArray(4096, '\0'));
                break;
            case Averia::AlmacenConBasuraTrasLaSeccion:
                Escribir(Ruta("config.ini"), "[Config]\nSubFunction=5\n" + BytesAlAzar(4096));
                break;
            case Averia::AlmacenConUnaSeccionRota:
                Escribir(Ruta("config.ini"), "[Config\nSubFunction=5\n");
                break;
            case Averia::AlmacenConUnValorDeUnMegabyte:
                Escribir(Ruta("config.ini"),
                         "[Config]\nSubFunction=" + QByteArray(1 << 20, '7') + "\n");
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
        }
    }

    // b becomes a pipe that the program reads as a file; once it has taken
    // b's bytes, the fault is done at b's path, and only then is the pipe
    // closed, which ends the program's reading and lets it write b back.
    void PorTuberia(std::function<void()> averia) {
        ASSERT_TRUE(QFile::remove(B()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(B()).constData(), 0644), 0);
        alLeerB_ = std::move(averia);
    }

    void DarBPorTuberia() {
        int fd = -1;
        for (int i = 0; i < 1000 && fd < 0; ++i) {
            fd = ::open(QFile::encodeName(B()).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                ::usleep(10000);
            }
        }
        ASSERT_GE(fd, 0) << "sangrix-cli never opened b";
        ::fcntl(fd, F_SETFL, 0);
        EXPECT_EQ(::write(fd, original_.constData(), static_cast<size_t>(original_.size())),
                  original_.size());
        alLeerB_();
        ::close(fd);
    }

    Ejecucion Formatear() {
        CliEnMarcha cli(argumentos_, carpeta_.path().toStdString(), limite_);
        if (alLeerB_) {
            DarBPorTuberia();
        }
        return cli.Esperar();
    }

    QString Sustituir(const char* texto) const {
        QString resultado = QString::fromUtf8(texto)
                                .replace("{ini}", Ruta("config.ini"))
                                .replace("{usuario}", AlmacenDelUsuario());
        if (!motivoEnLugarDe_.first.isEmpty()) {
            resultado.replace(motivoEnLugarDe_.first, motivoEnLugarDe_.second);
        }
        return resultado;
    }

    static constexpr const char* kPequeno =
        "Attribute VB_Name = \"a\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";
    static constexpr const char* kProyecto =
        "Module=A; a.bas\r\nModule=B; disco\\b.bas\r\nModule=C; c.bas\r\n";
    static constexpr QFileDevice::Permissions kSoloLectura =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

    QTemporaryDir carpeta_;
    std::optional<DiscoPequeno> disco_;  // unmounted before its folder goes
    QStringList otrosEnElDisco_;
    std::optional<rlim_t> limite_;
    std::pair<QString, QString> motivoEnLugarDe_;
    std::function<void()> alLeerB_;
    QByteArray original_;
    std::vector<std::string> argumentos_;
};

// The lines of members found nowhere, one for each, with its line in the
// project and its start, become one line that counts them.
std::string ContarMiembrosQueFaltan(const std::string& errores) {
    const QRegularExpression linea(
        QStringLiteral("^App\\.vbp:\\d+: no se encuentra el miembro \"[^\\n]{1,81}\"\\n"),
        QRegularExpression::MultilineOption);
    QString texto = QString::fromStdString(errores);
    const qsizetype faltan = texto.count(linea);
    texto.remove(linea);
    if (faltan > 0) {
        texto.prepend(QStringLiteral("{faltan %1}\n").arg(faltan));
    }
    return texto.toStdString();
}

TEST_P(FallosCliTest, FilesAreOldOrNewBytesAndTheFaultIsToldNamingTheFile) {
    const CasoFallo& caso = GetParam();
    Preparar(caso.averia);
    const QByteArray proyecto = QByteArray::fromStdString(Leer(Ruta("App.vbp")));

    const Ejecucion e = Formatear();

    EXPECT_EQ(e.estado, caso.estado) << e.errores;
    EXPECT_EQ(ContarMiembrosQueFaltan(e.errores), Sustituir(caso.errores).toStdString());
    EXPECT_EQ(e.salida, "");
    EXPECT_EQ(Estado(Leer(Ruta("a.bas")), kPequeno), Esperado(caso.a));
    EXPECT_EQ(Estado(Leer(B()), original_.toStdString()), Esperado(caso.b));
    EXPECT_EQ(Estado(Leer(Ruta("c.bas")), kPequeno), Esperado(caso.c));
    EXPECT_EQ(QFileInfo(B()).isDir(), caso.b == Queda::Carpeta);
    EXPECT_EQ(Leer(Ruta("App.vbp")), proyecto.toStdString());

    // Nothing is left beside the files: no temporary file, no copy.
    QStringList enElDisco = otrosEnElDisco_;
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
        CasoFallo{"BorradoEntreLaLecturaYLaEscritura", Averia::BorradoAntesDeEscribir,
                  Queda::Formateado, Queda::Ausente, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "el archivo ya no existe\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"SoloLecturaEntreLaLecturaYLaEscritura", Averia::SoloLecturaAntesDeEscribir,
                  Queda::Formateado, Queda::Original, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "el archivo es de solo lectura\n"
                  "Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        CasoFallo{"CarpetaEnSuLugarEntreLaLecturaYLaEscritura", Averia::CarpetaAntesDeEscribir,
                  Queda::Formateado, Queda::Carpeta, Queda::Formateado, 2,
                  "disco/b.bas: no se pudo escribir el archivo: "
                  "la ruta es una carpeta, no un archivo\n"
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
                  "{ini}: no se pudo leer la configuración del archivo: "
                  "el archivo está dañado\n"},
        CasoFallo{"AlmacenConUnValorDeUnMegabyte", Averia::AlmacenConUnValorDeUnMegabyte,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{ini}: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: "
                  "\"7777777777777777777777777777777777777777…\"\n"},
        CasoFallo{"AlmacenDelUsuarioConBytesAlAzar", Averia::AlmacenDelUsuarioConBytesAlAzar,
                  Queda::Original, Queda::Original, Queda::Original, 2,
                  "{usuario}: no se pudo leer la configuración del archivo: "
                  "el archivo está dañado\n"},
        CasoFallo{"ProyectoConDatosBinariosYLineasDeUnMegabyte",
                  Averia::ProyectoConDatosBinariosYLineasDeUnMegabyte,
                  Queda::Formateado, Queda::Formateado, Queda::Formateado, 2,
                  "{faltan 2}\n"
                  "Archivos: 3 escritos, 0 ya formateados, 0 sin cuadrar, 2 con errores.\n"},
        CasoFallo{"ProyectoDeCienMilLineasDeMiembro", Averia::ProyectoDeCienMilLineasDeMiembro,
                  Queda::Formateado, Queda::Formateado, Queda::Formateado, 2,
                  "{faltan 10000}\n"
                  "Archivos: 3 escritos, 0 ya formateados, 0 sin cuadrar, 10000 con errores.\n"}),
    [](const testing::TestParamInfo<CasoFallo>& info) { return std::string(info.param.nombre); });
// clang-format on

}  // namespace
}  // namespace sangrix::prueba
