// sangrix-cli as editors, hooks and a team's continuous integration use it:
// what each mode prints and returns, standard input, the settings kept in
// the repository, folders and project groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AplicarDiferencia.h"
#ifndef _WIN32
#include <unistd.h>

#include "CliEnMarcha.h"
#endif
#include "ProyectoCli.h"
#include "apoyo/Sistema.h"
#include "cli/Ejecutar.h"

namespace sangrix::prueba {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kNoEsMiembro =
    "no es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no se toca";
constexpr const char* kMalRechazado = "App/Mal.cls:3: If abierto en la línea 3 sin End If\n";
const std::string kFrx = std::string("\x00\x01binario\r\n\xFF", 12);
// A member whose formatting cannot finish: "Public" with nothing after it.
constexpr const char* kPublico = "Attribute VB_Name = \"Publico\"\r\nPublic\r\n";

// The project of ProyectoCli inside a repository of its own, so that no
// settings file above the test's folder applies, with a form's binary data
// beside the members and a group that names the project.
class EquiposCli : public ProyectoCli {
  protected:
    void SetUp() override {
        ProyectoCli::SetUp();
        fs::create_directories(raiz_ / ".git");
        Escribir("App/Dos.frx", kFrx);
        Escribir("G.vbg", "VBGROUP 5.0\r\nStartupProject=App\\App.vbp\r\n");
        Escribir("Suelto/Suelto.vbp", "Type=Exe\r\nModule=Falta; ..\\App\\Falta.bas\r\n");
        Escribir("Fuera/Fuera.vbp", "Type=Exe\r\nModule=Uno; ..\\App\\Uno.bas\r\n");
        Escribir("App/Publico.bas", kPublico);
        Escribir("App/.bas", kUno);
    }

    // Every file of the project as it was before the run.
    void EsperarIntactos() const {
        EXPECT_EQ(Leer("App/Uno.bas"), kUno);
        EXPECT_EQ(Leer("App/Dos.frm"), kDos);
        EXPECT_EQ(Leer("App/Mal.cls"), kMal);
        EXPECT_EQ(Leer("App/Hecho.bas"), kHecho);
        EXPECT_EQ(Leer("App/Dos.frx"), kFrx);
        EXPECT_EQ(Leer("App/Publico.bas"), kPublico);
        EXPECT_EQ(Leer("App/.bas"), kUno);
    }

    void EscribirAlmacenDelUsuario(const std::string& contenido) const {
        const fs::path carpeta = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Sangrix";
        fs::create_directories(carpeta);
        prueba::Escribir(carpeta / "Sangrix.conf", contenido);
    }
    std::string AlmacenDelUsuario() const {
        return (fs::path(std::getenv("XDG_CONFIG_HOME")) / "Sangrix" / "Sangrix.conf").string();
    }
    void TearDown() override {
        std::error_code error;
        fs::remove(AlmacenDelUsuario(), error);
        ProyectoCli::TearDown();
    }
};

struct Modo {
    const char* nombre;
    std::vector<std::string> argumentos;
    int estado;
    std::string salida;  // what standard output starts with; all of it when exacta
    bool exacta;
    std::string errores;  // "{raiz}" stands for the test's folder
};

void PrintTo(const Modo& modo, std::ostream* os) {
    *os << modo.nombre;
}

class ModosCli : public EquiposCli, public testing::WithParamInterface<Modo> {};

TEST_P(ModosCli, PrintsAndReturnsWhatTheModeSaysAndWritesNothing) {
    const Modo& modo = GetParam();
    const Ejecucion e = Cli(modo.argumentos);
    EXPECT_EQ(e.estado, modo.estado) << e.errores;
    if (modo.exacta) {
        EXPECT_EQ(e.salida, modo.salida);
    } else {
        EXPECT_THAT(e.salida, StartsWith(modo.salida));
    }
    std::string errores = modo.errores;
    if (const std::size_t raiz = errores.find("{raiz}"); raiz != std::string::npos) {
        errores.replace(raiz, 6, raiz_.generic_string());
    }
    EXPECT_EQ(e.errores, errores);
    EsperarIntactos();
}

const std::string kResumenDelProyecto =
    "Archivos: 2 por formatear, 1 ya formateado, 1 sin cuadrar, 0 con errores.\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, ModosCli,
    testing::Values(
        Modo{"FormDataNamedByHandIsRefused",
             {"App/Dos.frx"},
             2,
             "",
             true,
             std::string("App/Dos.frx: ") + kNoEsMiembro +
                 "\nArchivos: 0 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        Modo{"NameThatIsOnlyTheExtensionIsRefused",
             {"App/.bas"},
             2,
             "",
             true,
             std::string("App/.bas: ") + kNoEsMiembro +
                 "\nArchivos: 0 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        Modo{"FormDataWithStdoutIsRefused",
             {"--stdout", "App/Dos.frx"},
             2,
             "",
             true,
             std::string("App/Dos.frx: ") + kNoEsMiembro + "\n"},
        Modo{"GroupIsCheckedThroughItsProjects",
             {"--check", "G.vbg"},
             1,
             "por formatear: App/Dos.frm\nsin cuadrar: App/Mal.cls\npor formatear: App/Uno.bas\n",
             true,
             kMalRechazado + kResumenDelProyecto},
        Modo{"RefusedFileOnStdoutComesBackUnchanged",
             {"--stdout", "App/Mal.cls"},
             1,
             kMal,
             true,
             kMalRechazado},
        Modo{"CheckWithDiffPrintsTheDiffAndFails",
             {"--check", "--diff", "App/App.vbp"},
             1,
             "--- App/Dos.frm\n+++ App/Dos.frm\n",
             false,
             kMalRechazado + kResumenDelProyecto},
        Modo{"AsManyThreadsAsTheMaximumAreTaken",
             {"--check", "-j", "1024", "App/Hecho.bas"},
             0,
             "",
             true,
             "Archivos: 0 por formatear, 1 ya formateado, 0 sin cuadrar, 0 con errores.\n"},
        Modo{"CheckWithDiffOfAFormattedFilePasses",
             {"--check", "--diff", "App/Hecho.bas"},
             0,
             "",
             true,
             "Archivos: 0 por formatear, 1 ya formateado, 0 sin cuadrar, 0 con errores.\n"},
        Modo{"QuietPrintsOnlyRefusalsAndErrors",
             {"--check", "-q", "App/App.vbp", "App/Dos.frx"},
             2,
             "",
             true,
             std::string("App/Dos.frx: ") + kNoEsMiembro + "\n" + kMalRechazado},
        Modo{"QuietLeavesOutTheNoticeOfAMemberOutsideItsFolder",
             {"--check", "-q", "Fuera/Fuera.vbp"},
             1,
             "",
             true,
             ""},
        Modo{"FailedFileOnStdoutComesBackUnchanged",
             {"--stdout", "App/Publico.bas"},
             2,
             kPublico,
             true,
             "App/Publico.bas: \"Public\" sin una palabra detrás en la línea 2 del archivo\n"},
        Modo{"MemberFoundNowhereIsToldWithItsProjectLine",
             {"--check", "-q", "Suelto/Suelto.vbp"},
             2,
             "",
             true,
             "Suelto/Suelto.vbp:2: no se encuentra el miembro \"..\\App\\Falta.bas\" del "
             "proyecto (buscado como {raiz}/Suelto/../App/Falta.bas)\n"}),
    [](const testing::TestParamInfo<Modo>& info) { return std::string(info.param.nombre); });

TEST_F(EquiposCli, StandardInputGivesTheBytesThatFormattingInPlaceWrites) {
    const std::vector<std::string> comoUno = {"--settings", Ruta("config.ini"), "-",
                                              "--stdin-filepath", "App/Uno.bas"};
    const Ejecucion e = CliConEntrada(comoUno, kUno);
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.errores, "");
    ASSERT_EQ(Cli({"App/Uno.bas"}).estado, 0);
    EXPECT_EQ(e.salida, Leer("App/Uno.bas"));
    // Formatted text comes back as it is, as the file is not written again.
    EXPECT_EQ(CliConEntrada(comoUno, e.salida).salida, e.salida);

    const Ejecucion mal = CliConEntrada({"--settings", Ruta("config.ini"), "-"}, kMal);
    EXPECT_EQ(mal.estado, 1);
    EXPECT_EQ(mal.salida, kMal);
    EXPECT_EQ(mal.errores, "<entrada estándar>:3: If abierto en la línea 3 sin End If\n");

    const Ejecucion diferencias =
        CliConEntrada({"--settings", Ruta("config.ini"), "--check", "--diff", "-"}, kDos);
    EXPECT_EQ(diferencias.estado, 1);
    EXPECT_EQ(AplicarDiferencia(kDos, diferencias.salida), kDosEscrito);

    // Binary data is no text, from a file or not.
    const std::string binario("Sub A()\r\n\0End Sub\r\n", 20);
    const Ejecucion nulo = CliConEntrada({"--settings", Ruta("config.ini"), "-"}, binario);
    EXPECT_EQ(nulo.estado, 2);
    EXPECT_EQ(nulo.salida, binario);
    EXPECT_EQ(nulo.errores,
              "<entrada estándar>: no se pudo leer el archivo: no es un archivo de "
              "texto (contiene bytes nulos)\n");
}

// Signals are sent the POSIX way.
#ifndef _WIN32
// Only the formatting of files waits for the file at hand before it stops:
// waiting for text, the program ends on SIGINT or SIGTERM as any does.
TEST_F(EquiposCli, SignalEndsTheWaitForStandardInput) {
    for (const int senal : {SIGINT, SIGTERM}) {
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        CliEnMarcha cli({"-"}, raiz_.string(), std::nullopt, std::nullopt, tubo[0]);
        ::close(tubo[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cli.Matar(senal);
        // Were the signal only noted, the end of the text would end the run.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(tubo[1]);
        const Ejecucion e = cli.Esperar();
        EXPECT_EQ(cli.Senal(), senal) << "status " << e.estado << ": " << e.errores;
    }
}
#endif

// Settings kept in a repository, found from the formatted file upward, but
// never above the repository's top.
class ConfigDelEquipo : public EquiposCli {
  protected:
    void SetUp() override {
        EquiposCli::SetUp();
        Escribir("arriba/.sangrix.ini", "[Config]\nIf=9\n");
        fs::create_directories(raiz_ / "arriba/repo/.git");
        Escribir("arriba/repo/.sangrix.ini", "[Config]\nIf=2\nSubFunction=4\n");
        Escribir("arriba/repo/a/b/x.bas", kRutina);
        Escribir("arriba/repo/c/.sangrix.ini", "[Config]\nSubFunction=5\n");
        Escribir("arriba/repo/c/y.bas", kRutina);
        Escribir("otros.ini", "[Config]\nSelect=6\nSubFunction=6\n");
        EscribirAlmacenDelUsuario("[Config]\nIf=1\nFor=1\nLineaVacia=0\n");
    }

    std::string Lineas(const std::vector<std::string>& lineas) const {
        std::string texto;
        for (const std::string& linea : lineas) {
            texto += linea + "\n";
        }
        return texto;
    }

    static constexpr const char* kRutina =
        "Attribute VB_Name = \"R\"\r\nSub A()\r\nIf x Then\r\ny\r\nEnd If\r\nEnd Sub";
};

TEST_F(ConfigDelEquipo, NearestFileInTheRepositoryRulesOverTheUsersStore) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the user's store is the registry, which the program a test "
                    "starts does not share with it";
#endif
    const std::string repo = Ruta("arriba/repo/.sangrix.ini");
    const std::string usuario = AlmacenDelUsuario();
    const Ejecucion e = CliSinConfig({"--print-config", "arriba/repo/a/b/x.bas"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.salida,
              Lineas({"DoWhile=3\t(valor predeterminado)", "If=2\t(" + repo + ")",
                      "Select=3\t(valor predeterminado)", "SubFunction=4\t(" + repo + ")",
                      "TypeEnum=3\t(valor predeterminado)", "For=1\t(" + usuario + ")",
                      "With=3\t(valor predeterminado)", "Property=3\t(valor predeterminado)",
                      "LineaVacia=0\t(" + usuario + ")"}));

    // The nearest file wins whole: c's file says nothing of If.
    EXPECT_THAT(
        CliSinConfig({"--print-config", "arriba/repo/c"}).salida,
        StartsWith(Lineas({"DoWhile=3\t(valor predeterminado)", "If=1\t(" + usuario + ")",
                           "Select=3\t(valor predeterminado)",
                           "SubFunction=5\t(" + Ruta("arriba/repo/c/.sangrix.ini") + ")"})));
    // The search ends at the top of a repository that has no file of its own.
    fs::create_directories(raiz_ / "arriba/otro/.git");
    EXPECT_THAT(
        CliSinConfig({"--print-config", "arriba/otro/z.bas"}).salida,
        StartsWith(Lineas({"DoWhile=3\t(valor predeterminado)", "If=1\t(" + usuario + ")"})));

    const Ejecucion formateado = CliSinConfig({"--stdout", "arriba/repo/c/y.bas"});
    EXPECT_EQ(formateado.salida,
              "Attribute VB_Name = \"R\"\r\nSub A()\r\n     If x Then\r\n      y\r\n     End If\r\n"
              "End Sub\r\n");
    // An editor's buffer gets the settings of the file it names.
    EXPECT_EQ(CliConEntrada({"--stdin-filepath", "arriba/repo/c/y.bas", "-"}, kRutina).salida,
              formateado.salida);
}

TEST_F(ConfigDelEquipo, OptionsRuleOverTheSettingsFileWhichRulesOverTheRepository) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the user's store is the registry, which the program a test "
                    "starts does not share with it";
#endif
    const Ejecucion e = CliSinConfig({"--settings", "otros.ini", "--widths", "Select=7",
                                      "--blank-line=1", "--print-config", "arriba/repo/a/b"});
    const std::string otros = Ruta("otros.ini");
    EXPECT_EQ(e.salida,
              Lineas({"DoWhile=3\t(valor predeterminado)",
                      "If=2\t(" + Ruta("arriba/repo/.sangrix.ini") + ")", "Select=7\t(--widths)",
                      "SubFunction=6\t(" + otros + ")", "TypeEnum=3\t(valor predeterminado)",
                      "For=1\t(" + AlmacenDelUsuario() + ")", "With=3\t(valor predeterminado)",
                      "Property=3\t(valor predeterminado)", "LineaVacia=1\t(--blank-line)"}));
}

struct AnchoMalo {
    const char* nombre;
    const char* archivo;  // where the bad value is written, "" for none
    const char* contenido;
    std::vector<std::string> argumentos;
    const char* fuente;  // the source the message names, "{usuario}" for the user's store
    const char* error;
};

void PrintTo(const AnchoMalo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class AnchosMalos : public EquiposCli, public testing::WithParamInterface<AnchoMalo> {};

TEST_P(AnchosMalos, BadValueIsToldWithItsSourceBeforeAnyFileIsTouched) {
    const AnchoMalo& caso = GetParam();
    if (std::string_view(caso.fuente) == "{usuario}") {
#ifdef _WIN32
        GTEST_SKIP() << "on Windows the user's store is the registry, which the program a test "
                        "starts does not share with it";
#endif
    }
    std::string fuente = caso.fuente;
    if (fuente == "{usuario}") {
        EscribirAlmacenDelUsuario(caso.contenido);
        fuente = AlmacenDelUsuario();
    } else if (*caso.archivo != '\0') {
        Escribir(caso.archivo, caso.contenido);
        fuente = Ruta(caso.archivo);
    }
    std::vector<std::string> argumentos = caso.argumentos;
    argumentos.insert(argumentos.end(), {"App/Uno.bas", "App/Dos.frm", "Otra/M.bas"});
    Escribir("Otra/M.bas", kUno);
    const Ejecucion e = CliSinConfig(argumentos);
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores, fuente + ": " + caso.error + "\n");
    EXPECT_EQ(e.salida, "");
    EsperarIntactos();
    EXPECT_EQ(Leer("Otra/M.bas"), kUno);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AnchosMalos,
    testing::Values(
        AnchoMalo{"UsersStore",
                  "",
                  "[Config]\nIf=100\n",
                  {},
                  "{usuario}",
                  "el valor de \"If\" no es un ancho de 0 a 99 espacios: \"100\""},
        AnchoMalo{"RepositoryFileOfOneFolderOnly",
                  "Otra/.sangrix.ini",
                  "[Config]\nSubFunction=200000000\n",
                  {},
                  "",
                  "el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: \"200000000\""},
        AnchoMalo{"RepositoryFileBlankLine",
                  ".sangrix.ini",
                  "[Config]\nLineaVacia=si\n",
                  {},
                  "",
                  "el valor de \"LineaVacia\" no es un número entero: \"si\""},
        AnchoMalo{"SettingsFile",
                  "malo.ini",
                  "[Config]\nSelect=-1\n",
                  {"--settings", "malo.ini"},
                  "",
                  "el valor de \"Select\" no es un ancho de 0 a 99 espacios: \"-1\""},
        AnchoMalo{"WidthsOption",
                  "",
                  "",
                  {"--widths", "For=3,With=dos"},
                  "--widths",
                  "el valor de \"With\" no es un ancho de 0 a 99 espacios: \"dos\""},
        AnchoMalo{"BlankLineOption",
                  "",
                  "",
                  {"--blank-line", "si"},
                  "--blank-line",
                  "el valor de \"LineaVacia\" no es un número entero: \"si\""}),
    [](const testing::TestParamInfo<AnchoMalo>& info) { return std::string(info.param.nombre); });

// The settings file of the folder a run starts in rules only the files
// under it: a bad one there stops nothing else.
TEST_F(EquiposCli, CurrentFoldersSettingsFileDoesNotStopARunOnOtherFiles) {
    Escribir("Aparte/.sangrix.ini", "[Config]\nIf=100\n");
    const Ejecucion e = Cli({"--check", "../App/Hecho.bas"}, "Aparte");
    EXPECT_EQ(e.estado, 0) << e.errores;
    // It still rules its own.
    Escribir("Aparte/m.bas", kHecho);
    EXPECT_EQ(Cli({"--check", "m.bas"}, "Aparte").estado, 2);
}

TEST_F(EquiposCli, FolderGivesItsMembersSortedWithoutHiddenOrExcludedOnes) {
    for (const char* archivo :
         {"arbol/z.bas", "arbol/sub/B.FRM", "arbol/sub/a.Cls", "arbol/.oculta/c.bas",
          "arbol/sub/.d.bas", "arbol/vendor/e.bas", "arbol/sub/otro/f.ctl", "arbol/g.frm"}) {
        Escribir(archivo, kDos);
    }
    Escribir("arbol/sub/B.frx", kFrx);
    Escribir("arbol/sub/P.vbp", "Module=X; ../../App/Uno.bas\r\n");
    // A link to a folder outside the tree, where the system lets a test make
    // one, is not followed.
    Escribir("afuera/h.bas", kDos);
    std::error_code sinEnlace;
    fs::create_directory_symlink(raiz_ / "afuera", raiz_ / "arbol/sub/enlace", sinEnlace);
    const std::vector<std::string> argumentos = {"--check",   "arbol",        "--exclude", "vendor",
                                                 "--exclude", "*/otro/*.ctl", "--exclude", "g.*"};
    for (const char* hilos : {"1", "8"}) {
        std::vector<std::string> conHilos = argumentos;
        conHilos.insert(conHilos.end(), {"-j", hilos});
        const Ejecucion e = Cli(conHilos);
        EXPECT_EQ(e.estado, 1) << e.errores;
        EXPECT_EQ(e.salida,
                  "por formatear: arbol/sub/B.FRM\npor formatear: arbol/sub/a.Cls\n"
                  "por formatear: arbol/z.bas\n")
            << hilos;
    }
}

// A file under a folder that cannot be read would pass the check unseen.
TEST_F(EquiposCli, FolderThatCannotBeReadIsAnErrorAndTheOthersAreStillChecked) {
    SALTAR_SIN_PERMISOS();
    Escribir("arbol/a.bas", kDos);
    Escribir("arbol/cerrada/b.bas", kDos);
    fs::permissions(raiz_ / "arbol/cerrada", fs::perms::none);
    const Ejecucion e = Cli({"--check", "arbol"});
    fs::permissions(raiz_ / "arbol/cerrada", fs::perms::owner_all);
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.salida, "por formatear: arbol/a.bas\n");
    EXPECT_EQ(e.errores,
              "arbol/cerrada: no se pudo leer la carpeta\n"
              "Archivos: 1 por formatear, 0 ya formateados, 0 sin cuadrar, 1 con error.\n");
}

TEST_F(EquiposCli, GroupFormatsTheMembersOfEachOfItsProjects) {
    Escribir("Otro/Uno.bas", kUno);
    Escribir("Otro/OTRO.VBP", "Type=Exe\r\nModule=Uno; uno.bas\r\nForm=..\\App\\Dos.frm\r\n");
    Escribir("grupo/G.vbg",
             "VBGROUP 5.0\r\nStartupProject=..\\App\\App.vbp\r\nProject=..\\otro\\otro.vbp\r\n"
             "Project=Falta\\F.vbp\r\n");
    const Ejecucion e = Cli({"grupo/G.vbg"});
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores,
              "grupo/../Otro/OTRO.VBP: aviso: nombra un miembro fuera de su carpeta: " +
                  Ruta("grupo/../App/Dos.frm") +
                  "\ngrupo/G.vbg:4: no se encuentra el proyecto \"Project=Falta\\F.vbp\"\n" +
                  "grupo/../App/Mal.cls:3: If abierto en la línea 3 sin End If\n"
                  "Archivos: 3 escritos, 1 ya formateado, 1 sin cuadrar, 1 con error.\n");
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
    EXPECT_EQ(Leer("App/Dos.frm"), kDosEscrito);
    EXPECT_EQ(Leer("Otro/Uno.bas"), kUnoEscrito);
    EXPECT_EQ(Leer("App/Mal.cls"), kMal);
}

// On a terminal, a run of more than ten files tells how far it has gone; a
// shorter one is over before the line would help.
TEST_F(EquiposCli, ProgressLineIsShownOnATerminalFromElevenFiles) {
    for (const int cuantos : {10, 11}) {
        const std::string carpeta = "muchos" + std::to_string(cuantos);
        for (int i = 0; i < cuantos; ++i) {
            Escribir(carpeta + "/m" + std::to_string(i) + ".bas", kHecho);
        }
        cli::Opciones opciones;
        opciones.modo = cli::Modo::Comprobar;
        opciones.archivoConfig = Ruta("config.ini");
        opciones.rutas = {Ruta(carpeta)};
        std::istringstream entrada;
        std::ostringstream salida;
        std::ostringstream errores;

        EXPECT_EQ(cli::Ejecutar(opciones, entrada, salida, errores, true), 0) << errores.str();

        const std::string resumen = "Archivos: 0 por formatear, " + std::to_string(cuantos) +
                                    " ya formateados, 0 sin cuadrar, 0 con errores.\n";
        if (cuantos == 10) {
            EXPECT_EQ(errores.str(), resumen);
        } else {
            EXPECT_THAT(errores.str(), HasSubstr("\rComprobando: 11 de 11 archivos\x1b[K"));
            EXPECT_THAT(errores.str(), EndsWith("\r\x1b[K" + resumen));
        }
    }
}

}  // namespace
}  // namespace sangrix::prueba
