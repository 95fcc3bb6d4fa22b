// sangrix-cli as editors, hooks and a team's continuous integration use it:
// what each mode prints and returns, standard input, the settings kept in
// the repository, folders and project groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apoyo/AplicarDiferencia.h"
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include "CliEnMarcha.h"
#endif
#include <QStandardPaths>

#include "EjecutarPrograma.h"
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
const std::string kMalRechazado =
    Mostrada("App/Mal.cls") + ":4: End Sub, pero está abierto el If de la línea 3\n";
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
    const auto sustituir = [&](std::string texto, const std::string& raiz) {
        if (const std::size_t donde = texto.find("{raiz}"); donde != std::string::npos) {
            texto.replace(donde, 6, raiz);
        }
        return texto;
    };
    if (modo.exacta) {
        // A list of files names each as the system writes paths.
        EXPECT_EQ(e.salida, Mostrada(sustituir(modo.salida, raiz_.generic_string())));
    } else {
        EXPECT_THAT(e.salida, StartsWith(sustituir(modo.salida, raiz_.generic_string())));
    }
    // Messages name paths as the system writes them.
    EXPECT_EQ(e.errores, sustituir(modo.errores, Mostrada(raiz_.generic_string())));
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
             Mostrada("App/Dos.frx") + ": " + kNoEsMiembro +
                 "\nArchivos: 0 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        Modo{"NameThatIsOnlyTheExtensionIsRefused",
             {"App/.bas"},
             2,
             "",
             true,
             Mostrada("App/.bas") + ": " + kNoEsMiembro +
                 "\nArchivos: 0 escritos, 0 ya formateados, 0 sin cuadrar, 1 con error.\n"},
        Modo{"FormDataWithStdoutIsRefused",
             {"--stdout", "App/Dos.frx"},
             2,
             "",
             true,
             Mostrada("App/Dos.frx") + ": " + kNoEsMiembro + "\n"},
        Modo{"GroupIsCheckedThroughItsProjects",
             {"--check", "G.vbg"},
             1,
             "por formatear: " + Mostrada("App/Dos.frm") + "\nsin cuadrar: " +
                 Mostrada("App/Mal.cls") + "\npor formatear: " + Mostrada("App/Uno.bas") + "\n",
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
             "--- App/Dos.frm\t",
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
        // In CI an empty log tells nothing: the list stays.
        Modo{"QuietCheckListsTheFilesAndTellsOnlyRefusalsAndErrors",
             {"--check", "-q", "App/App.vbp", "App/Dos.frx"},
             2,
             "por formatear: App/Dos.frm\nsin cuadrar: App/Mal.cls\npor formatear: App/Uno.bas\n",
             true,
             Mostrada("App/Dos.frx") + ": " + kNoEsMiembro + "\n" + kMalRechazado},
        Modo{"QuietLeavesOutTheNoticeOfAMemberOutsideItsFolder",
             {"--check", "-q", "Fuera/Fuera.vbp"},
             1,
             "por formatear: {raiz}/App/Uno.bas\n",
             true,
             ""},
        Modo{"FailedFileOnStdoutComesBackUnchanged",
             {"--stdout", "App/Publico.bas"},
             2,
             kPublico,
             true,
             Mostrada("App/Publico.bas") + ":2: \"Public\" sin una palabra detrás\n"},
        Modo{"MemberFoundNowhereIsToldWithItsProjectLine",
             {"--check", "-q", "Suelto/Suelto.vbp"},
             2,
             "",
             true,
             Mostrada("Suelto/Suelto.vbp") +
                 ":2: no se encuentra el miembro \"..\\App\\Falta.bas\" del proyecto (buscado "
                 "como " +
                 Mostrada("{raiz}/Suelto/../App/Falta.bas") + ")\n"}),
    [](const testing::TestParamInfo<Modo>& info) { return std::string(info.param.nombre); });

// Another tool's file under a member's extension (a control file of a
// database loader, a script of another BASIC) has no Attribute VB_Name line:
// it is never formatted, however it comes.
TEST_F(EquiposCli, FileWithoutAttributeVbNameIsNeverFormatted) {
    const std::string cargador =
        "LOAD DATA\n  INFILE 'clientes.csv'\n  INTO TABLE clientes\n\n\n  FIELDS TERMINATED BY "
        "','\n";
    const std::string motivo =
        "no es código de Visual Basic 6 (no tiene la línea Attribute VB_Name)";
    Escribir("Otros/Carga.ctl", cargador);
    Escribir("Otros/Hecho.bas", kHecho);
    Escribir("Otros/Otros.vbp", "Type=Exe\r\nUserControl=Carga.ctl\r\n");

    struct Caso {
        const char* nombre;
        std::vector<std::string> argumentos;
        int estado;
        std::string errores;
    };
    const Caso casos[] = {
        {"named by hand",
         {"Otros/Carga.ctl"},
         1,
         Mostrada("Otros/Carga.ctl") + ": " + motivo +
             "\nArchivos: 0 escritos, 0 ya formateados, 1 sin cuadrar, 0 con errores.\n"},
        {"listed in a project",
         {"-q", "Otros/Otros.vbp"},
         1,
         Mostrada("Otros/Carga.ctl") + ": " + motivo + "\n"},
        {"found in a folder",
         {"--check", "Otros"},
         0,
         Mostrada("Otros/Carga.ctl") + ": aviso: se omite: " + motivo +
             "\nArchivos: 0 por formatear, 1 ya formateado, 0 sin cuadrar, 0 con errores.\n"},
        {"found in a folder, quietly", {"--check", "-q", "Otros"}, 0, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Ejecucion e = Cli(caso.argumentos);
        EXPECT_EQ(e.estado, caso.estado);
        EXPECT_EQ(e.errores, caso.errores);
        EXPECT_EQ(Leer("Otros/Carga.ctl"), cargador);
    }

    const Ejecucion entrada = CliConEntrada({"--settings", Ruta("config.ini"), "-"}, cargador);
    EXPECT_EQ(entrada.estado, 1);
    EXPECT_EQ(entrada.salida, cargador);
    EXPECT_EQ(entrada.errores, "<entrada estándar>: " + motivo + "\n");
}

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
    EXPECT_EQ(mal.errores,
              "<entrada estándar>:4: End Sub, pero está abierto el If de la línea 3\n");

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
// Binary data on standard input is told at its first block: with --check
// nothing more of an endless input is read; where the output is the text,
// what was read and the rest come back unchanged as they come, never held
// whole first.
TEST_F(EquiposCli, BinaryStandardInputIsToldAtOnceAndComesBackAsItComes) {
    // Little memory is enough: reading it whole first would need gigabytes.
    // The sanitizers reserve more than that before the program starts.
#if defined(__SANITIZE_ADDRESS__)
    const std::optional<rlim_t> kMemoria;
#else
    const std::optional<rlim_t> kMemoria = rlim_t{256} << 20;
#endif
    // Should the program end early, a write to its input fails rather than
    // ending the test.
    const auto anterior = ::signal(SIGPIPE, SIG_IGN);
    const std::string kError =
        "<entrada estándar>: no se pudo leer el archivo: no es un archivo de texto (contiene "
        "bytes nulos)\n";
    const int cero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(cero, 0);
    {
        CliEnMarcha cli({"--check", "-"}, raiz_.string(), std::nullopt, kMemoria, cero);
        const std::optional<Ejecucion> e = cli.EsperarComoMucho(std::chrono::seconds(20));
        ASSERT_TRUE(e) << "an endless binary input was read on";
        EXPECT_EQ(e->estado, 2);
        EXPECT_EQ(e->errores, kError);
        EXPECT_EQ(e->salida, "");
    }
    ::close(cero);

    int tubo[2];
    ASSERT_EQ(::pipe2(tubo, O_CLOEXEC), 0);
    CliEnMarcha cli({"-"}, raiz_.string(), std::nullopt, kMemoria, tubo[0]);
    ::close(tubo[0]);
    const std::string primero = "Sub A()\r\n" + std::string(1, '\0') + std::string(1 << 20, 'x');
    ASSERT_EQ(::write(tubo[1], primero.data(), primero.size()),
              static_cast<ssize_t>(primero.size()));
    // The input is still open: what was written must come back meanwhile.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (cli.BytesDeSalida() < primero.size() && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(cli.BytesDeSalida(), primero.size()) << "the input was held back";
    const std::string resto = "End Sub\r\n";
    ASSERT_EQ(::write(tubo[1], resto.data(), resto.size()), static_cast<ssize_t>(resto.size()));
    ::close(tubo[1]);
    const Ejecucion e = cli.Esperar();
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores, kError);
    EXPECT_EQ(e.salida, primero + resto);
    ::signal(SIGPIPE, anterior);
}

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
// never above the repository's top; where one applies, the user's store is
// not read at all.
class ConfigDelEquipo : public EquiposCli {
  protected:
    void SetUp() override {
        EquiposCli::SetUp();
        Escribir("arriba/.sangrix.ini", "[Config]\nIf=9\n");
        fs::create_directories(raiz_ / "arriba/repo/.git");
        fs::create_directories(raiz_ / "arriba/otro/.git");
        Escribir("arriba/repo/.sangrix.ini", "[Config]\nIf=2\nSubFunction=4\n");
        Escribir("arriba/repo/a/b/x.bas", kRutina);
        Escribir("arriba/repo/c/.sangrix.ini", "[Config]\nSubFunction=5\n");
        Escribir("arriba/repo/c/y.bas", kRutina);
        Escribir("arriba/repo/d/.sangrix.ini", "[ config ]\nif = 5\r\nSELECT=6 ; del equipo\n");
        Escribir("otros.ini", "[Config]\nSelect=6\nSubFunction=6\n");
        Escribir("arriba/repo/e/.sangrix.ini",
                 "[Config]\nMantenerCabecera=1\nDirectivaIf=0\nunirlineas=0\n");
        Escribir("arriba/repo/e/w.bas", kRutina);
        EscribirAlmacenDelUsuario("[Config]\nIf=1\nFor=1\nLineaVacia=0\n");
    }

    static constexpr const char* kRutina =
        "Attribute VB_Name = \"R\"\r\nSub A()\r\nIf x Then\r\ny\r\nEnd If\r\nEnd Sub";
};

// The lines of --print-config: every key with its default value and
// source, but those of `valores` ("If=2 ; {repo}"); in the sources "{raiz}"
// stands for the test's folder and "{usuario}" for the user's store. The
// #If width is the If width, from where that comes, unless it is given.
std::string ConfigEsperada(const std::vector<std::string>& valores) {
    const std::pair<const char*, const char*> claves[] = {{"DoWhile", "3"},
                                                          {"If", "3"},
                                                          {"Select", "3"},
                                                          {"SubFunction", "3"},
                                                          {"TypeEnum", "3"},
                                                          {"For", "3"},
                                                          {"With", "3"},
                                                          {"Property", "3"},
                                                          {"LineaVacia", "1"},
                                                          {"MantenerCabecera", "0"},
                                                          {"AtributosAlMargen", "0"},
                                                          {"EtiquetasAlMargen", "0"},
                                                          {"UnirLineas", "1"},
                                                          {"DirectivaIf", nullptr},
                                                          {"DirectivasAlMargen", "0"}};
    std::string lineas = "[Config]\n";
    std::string lineaDelIf;
    for (const auto& [clave, predeterminado] : claves) {
        std::string linea =
            predeterminado != nullptr
                ? std::string(clave) + "=" + predeterminado + " ; valor predeterminado"
                : std::string(clave) + "=" + lineaDelIf.substr(3, lineaDelIf.find(' ') - 3) +
                      " ; el ancho de If, " + lineaDelIf.substr(lineaDelIf.find(" ; ") + 3);
        for (const std::string& valor : valores) {
            if (valor.starts_with(std::string(clave) + "=")) {
                linea = valor;
            }
        }
        if (std::string_view(clave) == "If") {
            lineaDelIf = linea;
        }
        lineas += linea + "\n";
    }
    return lineas;
}

struct Precedencia {
    const char* nombre;
    std::vector<std::string> argumentos;  // --print-config's path last
    std::vector<std::string> valores;     // those not at their defaults
};

void PrintTo(const Precedencia& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FuentesDeConfig : public ConfigDelEquipo, public testing::WithParamInterface<Precedencia> {};

TEST_P(FuentesDeConfig, EachKeyComesFromTheStrongestSourceThatApplies) {
    std::vector<std::string> argumentos = GetParam().argumentos;
    argumentos.insert(argumentos.end() - 1, "--print-config");
    const Ejecucion e = CliSinConfig(argumentos);
    EXPECT_EQ(e.estado, 0) << e.errores;
    std::string esperada = ConfigEsperada(GetParam().valores);
    for (const auto& [marca, ruta] : {std::pair<std::string, std::string>{"{raiz}", Ruta("")},
                                      {"{usuario}", AlmacenDelUsuario()}}) {
        for (std::size_t donde; (donde = esperada.find(marca)) != std::string::npos;) {
            esperada.replace(donde, marca.size(), ruta);
        }
    }
    EXPECT_EQ(e.salida, Mostrada(esperada));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FuentesDeConfig,
    testing::Values(
        Precedencia{"RepositoryFileRulesAloneAndTheStoreIsNotRead",
                    {"arriba/repo/a/b/x.bas"},
                    {"If=2 ; {raiz}arriba/repo/.sangrix.ini",
                     "SubFunction=4 ; {raiz}arriba/repo/.sangrix.ini"}},
        Precedencia{"NearestFileWinsWhole",
                    {"arriba/repo/c"},
                    {"SubFunction=5 ; {raiz}arriba/repo/c/.sangrix.ini"}},
        Precedencia{"KeysAndSectionAnyCase",
                    {"arriba/repo/d/z.bas"},
                    {"If=5 ; {raiz}arriba/repo/d/.sangrix.ini",
                     "Select=6 ; {raiz}arriba/repo/d/.sangrix.ini"}},
        Precedencia{"SearchEndsAtTheTopOfARepositoryWithoutAFileAndTheStoreApplies",
                    {"arriba/otro/z.bas"},
                    {"If=1 ; {usuario}", "For=1 ; {usuario}", "LineaVacia=0 ; {usuario}"}},
        Precedencia{"OptionsOverTheSettingsFileOverTheRepository",
                    {"--settings", "otros.ini", "--widths", "Select=7", "--blank-line=1",
                     "arriba/repo/a/b"},
                    {"If=2 ; {raiz}arriba/repo/.sangrix.ini", "Select=7 ; --widths",
                     "SubFunction=6 ; {raiz}otros.ini", "LineaVacia=1 ; --blank-line"}},
        Precedencia{
            "StyleSettingsFromTheRepositoryFileAndTheirOptions",
            {"--labels-at-margin=1", "--if-width", "2", "arriba/repo/e/w.bas"},
            {"MantenerCabecera=1 ; {raiz}arriba/repo/e/.sangrix.ini",
             "EtiquetasAlMargen=1 ; --labels-at-margin",
             "UnirLineas=0 ; {raiz}arriba/repo/e/.sangrix.ini", "DirectivaIf=2 ; --if-width"}},
        Precedencia{"IfWidthOfItsOwnFromTheRepositoryFile",
                    {"arriba/repo/e/w.bas"},
                    {"MantenerCabecera=1 ; {raiz}arriba/repo/e/.sangrix.ini",
                     "UnirLineas=0 ; {raiz}arriba/repo/e/.sangrix.ini",
                     "DirectivaIf=0 ; {raiz}arriba/repo/e/.sangrix.ini"}},
        Precedencia{"IsolatedReadsNeitherTheStoreNorTheRepository",
                    {"--isolated", "arriba/repo/a/b/x.bas"},
                    {}},
        Precedencia{
            "IsolatedKeepsTheSettingsFileAndTheOptions",
            {"--isolated", "--settings", "otros.ini", "--widths", "If=5", "arriba/otro/z.bas"},
            {"If=5 ; --widths", "Select=6 ; {raiz}otros.ini", "SubFunction=6 ; {raiz}otros.ini"}}),
    [](const testing::TestParamInfo<Precedencia>& info) { return std::string(info.param.nombre); });

// Where a repository's file applies, a store that cannot be used stops
// nothing: it is not read.
TEST_F(ConfigDelEquipo, StoreThatCannotBeUsedIsNotReadWhereARepositoryFileApplies) {
    EscribirAlmacenDelUsuario("[Config]\nIf=100\n");
    const Ejecucion e = CliSinConfig({"--stdout", "arriba/repo/c/y.bas"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.salida,
              "Attribute VB_Name = \"R\"\r\n\r\nSub A()\r\n     If x Then\r\n        y\r\n"
              "     End If\r\nEnd Sub\r\n");
    // An editor's buffer gets the settings of the file it names.
    EXPECT_EQ(CliConEntrada({"--stdin-filepath", "arriba/repo/c/y.bas", "-"}, kRutina).salida,
              e.salida);
    // It still rules the files outside any repository's file.
    Escribir("arriba/otro/z.bas", kRutina);
    EXPECT_EQ(CliSinConfig({"--check", "arriba/otro"}).estado, 2);
}

// What --print-config prints is a settings file: read back, it gives the
// same values.
TEST_F(ConfigDelEquipo, PrintedConfigReadBackGivesTheSameValues) {
    const std::vector<std::string> argumentos = {
        "--settings", "otros.ini", "--widths", "For=8", "--print-config", "arriba/repo/a/b/x.bas"};
    const Ejecucion impresa = CliSinConfig(argumentos);
    ASSERT_EQ(impresa.estado, 0) << impresa.errores;
    Escribir("impresa.ini", impresa.salida);
    const Ejecucion leida =
        CliSinConfig({"--isolated", "--settings", "impresa.ini", "--print-config", "x.bas"});
    ASSERT_EQ(leida.estado, 0) << leida.errores;
    const auto valores = [](const std::string& texto) {
        std::string soloValores;
        for (const std::string& linea : LineasConSalto(texto)) {
            soloValores += linea.substr(0, linea.find(" ;")) + "\n";
        }
        return soloValores;
    };
    EXPECT_EQ(valores(leida.salida), valores(impresa.salida));
    EXPECT_THAT(leida.salida,
                testing::HasSubstr("For=8 ; " + Mostrada(Ruta("impresa.ini")) + "\n"));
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
    EXPECT_EQ(e.errores, Mostrada(fuente) + caso.error + "\n");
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
                  ": el valor de \"If\" no es un ancho de 0 a 99 espacios: \"100\""},
        AnchoMalo{
            "RepositoryFileOfOneFolderOnly",
            "Otra/.sangrix.ini",
            "[Config]\nSubFunction=200000000\n",
            {},
            "",
            ":2: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: \"200000000\""},
        AnchoMalo{"RepositoryFileBlankLine",
                  ".sangrix.ini",
                  "[Config]\nLineaVacia=si\n",
                  {},
                  "",
                  ":2: el valor de \"LineaVacia\" no es un número entero: \"si\""},
        AnchoMalo{"SettingsFile",
                  "malo.ini",
                  "[Config]\nSelect=-1\n",
                  {"--settings", "malo.ini"},
                  "",
                  ":2: el valor de \"Select\" no es un ancho de 0 a 99 espacios: \"-1\""},
        AnchoMalo{"WidthsOption",
                  "",
                  "",
                  {"--widths", "For=3,With=dos"},
                  "--widths",
                  ": el valor de \"With\" no es un ancho de 0 a 99 espacios: \"dos\""},
        AnchoMalo{"IfWidthOption",
                  "",
                  "",
                  {"--if-width", "100"},
                  "--if-width",
                  ": el valor de \"DirectivaIf\" no es un ancho de 0 a 99 espacios: \"100\""},
        AnchoMalo{"StyleSwitchInTheRepositoryFile",
                  ".sangrix.ini",
                  "[Config]\nMantenerCabecera=si\n",
                  {},
                  "",
                  ":2: el valor de \"MantenerCabecera\" no es un número entero: \"si\""},
        AnchoMalo{"BlankLineOption",
                  "",
                  "",
                  {"--blank-line", "si"},
                  "--blank-line",
                  ": el valor de \"LineaVacia\" no es un número entero: \"si\""},
        // A mistake in a settings file never passes for a default.
        AnchoMalo{"UnknownKey",
                  ".sangrix.ini",
                  "[Config]\nIf=2\nIff=4\n",
                  {},
                  "",
                  ":3: clave desconocida \"Iff\" (claves: DoWhile, If, Select, SubFunction, "
                  "TypeEnum, For, With, Property, LineaVacia, MantenerCabecera, "
                  "AtributosAlMargen, EtiquetasAlMargen, UnirLineas, DirectivaIf, "
                  "DirectivasAlMargen)"},
        AnchoMalo{"EmptyValue",
                  ".sangrix.ini",
                  "[Config]\nif=\n",
                  {},
                  "",
                  ":2: el valor de \"If\" no es un ancho de 0 a 99 espacios: \"\""},
        AnchoMalo{"UnknownSection",
                  "malo.ini",
                  "[Configuracion]\nIf=2\n",
                  {"--settings", "malo.ini"},
                  "",
                  ":1: sección desconocida \"[Configuracion]\" (solo vale [Config])"},
        AnchoMalo{"KeyBeforeTheSection",
                  ".sangrix.ini",
                  "If=2\n[Config]\n",
                  {},
                  "",
                  ":1: la clave \"If\" está fuera de la sección [Config]"},
        AnchoMalo{"LineThatIsNoSetting",
                  ".sangrix.ini",
                  "[Config]\n\n# otro comentario\n",
                  {},
                  "",
                  ":3: no es \"clave=valor\", una sección ni un comentario (;): "
                  "\"# otro comentario\""}),
    [](const testing::TestParamInfo<AnchoMalo>& info) { return std::string(info.param.nombre); });

// Files are read and formatted while the listing goes on; a bad settings
// file found at its end must still leave every file as it was.
TEST_F(EquiposCli, SettingsFileFoundBadAtTheEndOfTheListingStopsTheRunBeforeAnyWrite) {
    for (int i = 0; i < 300; ++i) {
        Escribir("arbol/a/m" + std::to_string(i) + ".bas", kUno);
    }
    Escribir("arbol/z/.sangrix.ini", "[Config]\nIf=100\n");
    Escribir("arbol/z/m.bas", kUno);
    for (const char* hilos : {"1", "8"}) {
        const Ejecucion e = Cli({"-j", hilos, "arbol"});
        EXPECT_EQ(e.estado, 2) << hilos;
        EXPECT_THAT(e.errores, testing::HasSubstr(Mostrada("arbol/z/.sangrix.ini") + ":2: "));
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(Leer("arbol/a/m" + std::to_string(i) + ".bas"), kUno) << hilos << " " << i;
        }
    }
}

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

#ifndef _WIN32
// A name that is no text in the system's encoding (a Windows-1252 "ñ" where
// names are UTF-8) is kept as the bytes the folder gave: read under another,
// the file would be found nowhere.
TEST_F(EquiposCli, FolderMemberWhoseNameIsNoTextIsReadUnderItsOwnBytes) {
    const std::string nombre = "arbol/a\xF1o.bas";
    fs::create_directories(raiz_ / "arbol");
    prueba::Escribir(raiz_ / nombre, kDos);
    const Ejecucion e = Cli({"--check", "arbol"});
    EXPECT_EQ(e.estado, 1) << e.errores;
    EXPECT_EQ(e.salida, "por formatear: " + nombre + "\n");
}
#endif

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
        EXPECT_EQ(e.salida, "por formatear: " + Mostrada("arbol/sub/B.FRM") +
                                "\npor formatear: " + Mostrada("arbol/sub/a.Cls") +
                                "\npor formatear: " + Mostrada("arbol/z.bas") + "\n")
            << hilos;
    }
}

// Pre-commit names the files: --force-exclude lets the patterns rule them
// too. In a folder walk, what git ignores is left out, as git itself says.
TEST_F(EquiposCli, ForceExcludeRulesNamedFilesAndMembersAndWalksSkipWhatGitIgnores) {
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty() ||
        EjecutarPrograma(git.toStdString(), {"init", "-q", "repo"}, raiz_.generic_string())
                .estado != 0) {
        GTEST_SKIP() << "git is not installed";
    }
    Escribir("repo/.gitignore", "build/\n*.tmp.bas\n");
    for (const char* archivo : {"repo/build/a.bas", "repo/src/b.bas", "repo/src/c.tmp.bas",
                                "repo/Vendor/d.bas", "repo/src/vendor/e.FRM"}) {
        Escribir(archivo, kDos);
    }
    Escribir("repo/P.vbp", "Type=Exe\r\nModule=D; Vendor\\d.bas\r\nModule=B; src\\b.bas\r\n");
    const auto lista = [&](const std::vector<std::string>& argumentos) {
        std::vector<std::string> conCheck{"--check", "-q"};
        conCheck.insert(conCheck.end(), argumentos.begin(), argumentos.end());
        return Cli(conCheck, "repo").salida;
    };
    EXPECT_EQ(lista({"."}),
              "por formatear: Vendor/d.bas\npor formatear: src/b.bas\n"
              "por formatear: src/vendor/e.FRM\n");
    EXPECT_EQ(lista({"build/a.bas"}), "por formatear: build/a.bas\n");
    EXPECT_EQ(lista({"--exclude", "Vendor/", "--exclude", "*.frm", "."}),
              "por formatear: src/b.bas\n");
    EXPECT_EQ(lista({"--exclude", "Vendor", "Vendor/d.bas"}), "por formatear: Vendor/d.bas\n");
    EXPECT_EQ(lista({"--exclude", "Vendor", "--exclude", "src/*/*.frm", "--force-exclude",
                     "Vendor/d.bas", "src/vendor/e.FRM", "src/b.bas", "P.vbp"}),
              "por formatear: src/b.bas\n");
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
    EXPECT_EQ(e.salida, "por formatear: " + Mostrada("arbol/a.bas") + "\n");
    EXPECT_EQ(e.errores,
              Mostrada("arbol/cerrada") +
                  ": no se pudo leer la carpeta\n"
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
              Mostrada("grupo/../Otro/OTRO.VBP") +
                  ": aviso: nombra un miembro fuera de su carpeta: " +
                  Mostrada(Ruta("grupo/../App/Dos.frm")) + "\n" + Mostrada("grupo/G.vbg") +
                  ":4: no se encuentra el proyecto \"Project=Falta\\F.vbp\"\n" +
                  Mostrada("grupo/../App/Mal.cls") +
                  ":4: End Sub, pero está abierto el If de la línea 3\n"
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

        EXPECT_EQ(cli::Ejecutar(opciones, entrada, salida, errores, cli::Terminal::ConEscapes), 0)
            << errores.str();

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
