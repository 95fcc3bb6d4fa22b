// Where sangrix-cli's settings come from when the machine is shared: a
// settings source that is no regular file (a pipe, a link to a device, a
// folder) is a settings error, never a wait; a .sangrix.ini another user may
// have put or changed never applies unnoticed; the upward search for one
// stops at the user's home and before a folder another user may have
// filled. Files of other users are made by root, so those cases skip
// otherwise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "CliEnMarcha.h"
#include "ProyectoCli.h"

namespace sangrix::prueba {
namespace {

using testing::HasSubstr;

constexpr uid_t kOtro = 65534;
constexpr uid_t kVecino = 65533;

class FuentesDeConfiguracion : public ProyectoCli {
  protected:
    void SetUp() override {
        ProyectoCli::SetUp();
        fs::create_directories(raiz_ / "repo/.git");
        Escribir("repo/App/m.bas", kUno);
    }
    void TearDown() override { fs::remove_all(fs::path(AlmacenDelUsuario()).parent_path()); }

    // The value of If that applies to repo/App/m.bas and where it comes
    // from, as --print-config tells it, with what else the run said.
    Ejecucion ImprimirConfig(std::vector<std::string> antes = {}) const {
        antes.insert(antes.end(), {"--print-config", "repo/App/m.bas"});
        return CliSinConfig(antes);
    }
};

// ----- Sources that are no regular file, under a time limit.

enum class Lugar { Proyecto, Opcion, Almacen };
enum class Tipo { Fifo, EnlaceADispositivo, Carpeta, Socket };

std::string NombreDe(Lugar lugar) {
    switch (lugar) {
        case Lugar::Proyecto:
            return "SangrixIni";
        case Lugar::Opcion:
            return "Settings";
        case Lugar::Almacen:
            return "Almacen";
    }
    return {};
}

std::string NombreDe(Tipo tipo) {
    switch (tipo) {
        case Tipo::Fifo:
            return "Fifo";
        case Tipo::EnlaceADispositivo:
            return "EnlaceADevZero";
        case Tipo::Carpeta:
            return "Carpeta";
        case Tipo::Socket:
            return "Socket";
    }
    return {};
}

void Hacer(Tipo tipo, const fs::path& ruta) {
    fs::create_directories(ruta.parent_path());
    switch (tipo) {
        case Tipo::Fifo:
            ASSERT_EQ(::mkfifo(ruta.c_str(), 0644), 0);
            return;
        case Tipo::EnlaceADispositivo:
            fs::create_symlink("/dev/zero", ruta);
            return;
        case Tipo::Carpeta:
            fs::create_directory(ruta);
            return;
        case Tipo::Socket: {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un direccion{};
            direccion.sun_family = AF_UNIX;
            ASSERT_LT(ruta.string().size(), sizeof direccion.sun_path);
            ruta.string().copy(direccion.sun_path, sizeof direccion.sun_path - 1);
            ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
            ::close(s);
            return;
        }
    }
}

std::string Motivo(Tipo tipo) {
    switch (tipo) {
        case Tipo::Fifo:
            return "es una tubería con nombre (FIFO), no un archivo";
        case Tipo::EnlaceADispositivo:
            return "es un dispositivo, no un archivo";
        case Tipo::Carpeta:
            return "la ruta es una carpeta, no un archivo";
        case Tipo::Socket:
            return "es un socket, no un archivo";
    }
    return {};
}

class FuenteQueNoEsUnArchivo : public FuentesDeConfiguracion,
                               public testing::WithParamInterface<std::tuple<Lugar, Tipo>> {};

TEST_P(FuenteQueNoEsUnArchivo, IsASettingsErrorWithItsReasonAndNeverAWait) {
    const auto [lugar, tipo] = GetParam();
    std::vector<std::string> argumentos{"repo/App/m.bas"};
    fs::path fuente;
    switch (lugar) {
        case Lugar::Proyecto:
            fuente = raiz_ / "repo/.sangrix.ini";
            break;
        case Lugar::Opcion:
            fuente = raiz_ / "otra.ini";
            argumentos.insert(argumentos.begin(), {"--settings", "otra.ini"});
            break;
        case Lugar::Almacen:
            fuente = AlmacenDelUsuario();
            break;
    }
    Hacer(tipo, fuente);

    CliEnMarcha cli(argumentos, raiz_.string());
    const std::optional<Ejecucion> e = cli.EsperarComoMucho(std::chrono::seconds(20));
    ASSERT_TRUE(e) << "sangrix-cli waited on the settings source";
    EXPECT_EQ(e->estado, 2) << e->errores;
    EXPECT_EQ(e->errores, fuente.string() + ": no se pudo leer la configuración del archivo: " +
                              Motivo(tipo) + "\n");
    EXPECT_EQ(Leer("repo/App/m.bas"), kUno);
}

INSTANTIATE_TEST_SUITE_P(Casos, FuenteQueNoEsUnArchivo,
                         testing::Combine(testing::Values(Lugar::Proyecto, Lugar::Opcion,
                                                          Lugar::Almacen),
                                          testing::Values(Tipo::Fifo, Tipo::EnlaceADispositivo,
                                                          Tipo::Carpeta, Tipo::Socket)),
                         [](const testing::TestParamInfo<std::tuple<Lugar, Tipo>>& info) {
                             return NombreDe(std::get<0>(info.param)) +
                                    NombreDe(std::get<1>(info.param));
                         });

// ----- A .sangrix.ini that another user may have put or changed.

enum class Ajeno { DeOtroUsuario, EscribiblePorOtros };
enum class Confiado { No, PorLaOpcion, PorElAlmacen };

std::string NombreDeAjeno(const testing::TestParamInfo<std::tuple<Ajeno, Confiado>>& info) {
    const char* const ajenos[] = {"DeOtroUsuario", "EscribiblePorOtros"};
    const char* const confiados[] = {"", "ConTrustSettings", "ConfiadoPorElAlmacen"};
    return std::string(ajenos[static_cast<int>(std::get<0>(info.param))]) +
           confiados[static_cast<int>(std::get<1>(info.param))];
}

class SangrixIniAjeno : public FuentesDeConfiguracion,
                        public testing::WithParamInterface<std::tuple<Ajeno, Confiado>> {};

TEST_P(SangrixIniAjeno, StopsTheRunNamingTheRuleUnlessTrusted) {
    const auto [ajeno, confiado] = GetParam();
    const fs::path ini = raiz_ / "repo/.sangrix.ini";
    Escribir("repo/.sangrix.ini", "[Config]\nIf=7\n");
    std::string motivo;
    if (ajeno == Ajeno::DeOtroUsuario) {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only root makes a file of another user";
        }
        ASSERT_EQ(::chown(ini.c_str(), kOtro, kOtro), 0);
        motivo = "es de otro usuario (" + std::to_string(kOtro) + ")";
    } else {
        fs::permissions(ini, fs::perms::others_write, fs::perm_options::add);
        motivo = "otros usuarios pueden escribir en él";
    }
    std::vector<std::string> opciones;
    if (confiado == Confiado::PorLaOpcion) {
        opciones.push_back("--trust-settings");
    } else if (confiado == Confiado::PorElAlmacen) {
        fs::create_directories(fs::path(AlmacenDelUsuario()).parent_path());
        prueba::Escribir(AlmacenDelUsuario(), "[Config]\nConfiarEnConfiguracionAjena=1\n");
    }

    const Ejecucion config = ImprimirConfig(opciones);
    const Ejecucion formateo = CliSinConfig({"repo/App/m.bas"});
    if (confiado == Confiado::No) {
        const std::string error = ini.string() +
                                  ": no se aplica la configuración del archivo: " + motivo +
                                  "; se aplica con --trust-settings, o con "
                                  "ConfiarEnConfiguracionAjena=1 en la configuración del usuario\n";
        EXPECT_EQ(config.estado, 2);
        EXPECT_EQ(config.errores, error);
        EXPECT_EQ(config.salida, "");
        EXPECT_EQ(formateo.estado, 2);
        EXPECT_EQ(formateo.errores, error);
        EXPECT_EQ(Leer("repo/App/m.bas"), kUno);
    } else {
        EXPECT_EQ(config.estado, 0) << config.errores;
        EXPECT_THAT(config.salida, HasSubstr("\nIf=7 ; " + ini.string() + "\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SangrixIniAjeno,
    testing::Combine(testing::Values(Ajeno::DeOtroUsuario, Ajeno::EscribiblePorOtros),
                     testing::Values(Confiado::No, Confiado::PorLaOpcion, Confiado::PorElAlmacen)),
    NombreDeAjeno);

// Read when a .sangrix.ini that needs it is found, as a whole number like
// the others.
TEST_F(FuentesDeConfiguracion, TrustKeyOfTheStoreIsAWholeNumber) {
    Escribir("repo/.sangrix.ini", "[Config]\nIf=7\n");
    fs::permissions(raiz_ / "repo/.sangrix.ini", fs::perms::others_write, fs::perm_options::add);
    fs::create_directories(fs::path(AlmacenDelUsuario()).parent_path());
    prueba::Escribir(AlmacenDelUsuario(), "[Config]\nConfiarEnConfiguracionAjena=sí\n");
    const Ejecucion e = ImprimirConfig();
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores, AlmacenDelUsuario() +
                             ": el valor de \"ConfiarEnConfiguracionAjena\" no es un número "
                             "entero: \"sí\"\n");
}

// ----- Where the upward search stops.

// A file planted in a folder anybody writes (as the system's temporary
// folder) rules no project below it, with or without a repository.
TEST_F(FuentesDeConfiguracion, SearchStopsBeforeAFolderAnybodyWrites) {
    Escribir("comun/.sangrix.ini", "[Config]\nIf=99\n");
    Escribir("comun/p/m.bas", kUno);
    fs::permissions(raiz_ / "comun", fs::perms::all | fs::perms::sticky_bit);
    const Ejecucion e = CliSinConfig({"--print-config", "comun/p/m.bas"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_THAT(e.salida, HasSubstr("\nIf=3 ; valor predeterminado\n"));
    // Nor the files right in it.
    Escribir("comun/m.bas", kUno);
    EXPECT_THAT(CliSinConfig({"--print-config", "comun/m.bas"}).salida,
                HasSubstr("\nIf=3 ; valor predeterminado\n"));
}

TEST_F(FuentesDeConfiguracion, SearchStopsBeforeAFolderOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root makes a folder of another user";
    }
    Escribir("ajena/.sangrix.ini", "[Config]\nIf=99\n");
    Escribir("ajena/p/m.bas", kUno);
    ASSERT_EQ(::chown((raiz_ / "ajena").c_str(), kOtro, kOtro), 0);
    const Ejecucion e = CliSinConfig({"--print-config", "ajena/p/m.bas"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_THAT(e.salida, HasSubstr("\nIf=3 ; valor predeterminado\n"));
}

// The user's home ends the search, its own file still read: a file in the
// folder that holds the homes rules no one's files.
TEST_F(FuentesDeConfiguracion, SearchStopsAtTheHomeWhoseFileIsStillRead) {
    Escribir(".sangrix.ini", "[Config]\nIf=99\n");
    Escribir("casa/p/m.bas", kUno);
    const QByteArray casa = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString((raiz_ / "casa").string()));
    const Ejecucion sinArchivo = CliSinConfig({"--print-config", "casa/p/m.bas"});
    Escribir("casa/.sangrix.ini", "[Config]\nIf=5\n");
    const Ejecucion conArchivo = CliSinConfig({"--print-config", "casa/p/m.bas"});
    qputenv("HOME", casa);
    EXPECT_THAT(sinArchivo.salida, HasSubstr("\nIf=3 ; valor predeterminado\n"));
    EXPECT_THAT(conArchivo.salida, HasSubstr("\nIf=5 ; " + Ruta("casa/.sangrix.ini") + "\n"));
}

// Root in a container whose checkout belongs to the user who cloned it: the
// checkout's own file is found, and applies only when trusted.
TEST_F(FuentesDeConfiguracion, CheckoutOfAnotherUserIsSearchedAndItsFileNeedsTrust) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root makes a checkout of another user";
    }
    Escribir("ci/.sangrix.ini", "[Config]\nIf=7\n");
    Escribir("ci/src/m.bas", kUno);
    fs::create_directories(raiz_ / "ci/.git");
    for (const fs::directory_entry& entrada : fs::recursive_directory_iterator(raiz_ / "ci")) {
        ASSERT_EQ(::lchown(entrada.path().c_str(), kOtro, kOtro), 0);
    }
    ASSERT_EQ(::chown((raiz_ / "ci").c_str(), kOtro, kOtro), 0);
    const Ejecucion sinConfiar = CliSinConfig({"ci/src/m.bas"});
    EXPECT_EQ(sinConfiar.estado, 2);
    EXPECT_THAT(sinConfiar.errores, HasSubstr(Ruta("ci/.sangrix.ini") +
                                              ": no se aplica la configuración del archivo: es "
                                              "de otro usuario (65534)"));
    EXPECT_EQ(Leer("ci/src/m.bas"), kUno);
    const Ejecucion confiando = CliSinConfig({"--trust-settings", "--stdout", "ci/src/m.bas"});
    EXPECT_EQ(confiando.estado, 0) << confiando.errores;
    EXPECT_THAT(confiando.salida, HasSubstr("\r\n          y = 2\r\n"));
}

// An ordinary user's run, in the shared temporary folder: what another
// user planted above is never read, the project's own file is.
TEST_F(FuentesDeConfiguracion, OrdinaryUserIsNotRuledByAFilePlantedAboveTheProject) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root makes the users' files and runs as one of them";
    }
    fs::permissions(raiz_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    Escribir("tmp/.sangrix.ini", "[Config]\nIf=99\n");
    Escribir("tmp/p/m.bas", kUno);
    fs::permissions(raiz_ / "tmp", fs::perms::all | fs::perms::sticky_bit);
    ASSERT_EQ(::chown((raiz_ / "tmp/.sangrix.ini").c_str(), kVecino, kVecino), 0);
    for (const char* suyo : {"tmp/p", "tmp/p/m.bas"}) {
        ASSERT_EQ(::chown((raiz_ / suyo).c_str(), kOtro, kOtro), 0);
    }
    // Its own home, where it has no store.
    Escribir("tmp/casa/.vacia", "");
    ASSERT_EQ(::chown((raiz_ / "tmp/casa").c_str(), kOtro, kOtro), 0);
    const auto comoElUsuario = [&](const std::vector<std::string>& argumentos) {
        const QByteArray casa = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QByteArray::fromStdString(Ruta("tmp/casa")));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Ruta("tmp/casa/config")));
        CliEnMarcha cli(argumentos, raiz_.string(), std::nullopt, std::nullopt, std::nullopt,
                        kOtro);
        qputenv("HOME", casa);
        qputenv("XDG_CONFIG_HOME", config);
        return cli.Esperar();
    };
    const Ejecucion planta = comoElUsuario({"--print-config", "tmp/p/m.bas"});
    EXPECT_EQ(planta.estado, 0) << planta.errores;
    EXPECT_THAT(planta.salida, HasSubstr("\nIf=3 ; valor predeterminado\n"));

    Escribir("tmp/p/.sangrix.ini", "[Config]\nIf=5\n");
    ASSERT_EQ(::chown((raiz_ / "tmp/p/.sangrix.ini").c_str(), kOtro, kOtro), 0);
    const Ejecucion propio = comoElUsuario({"--print-config", "tmp/p/m.bas"});
    EXPECT_THAT(propio.salida, HasSubstr("\nIf=5 ; " + Ruta("tmp/p/.sangrix.ini") + "\n"));
}

}  // namespace
}  // namespace sangrix::prueba
