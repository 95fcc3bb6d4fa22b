#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "apoyo/AplicarDiferencia.h"
#ifndef _WIN32
#ifndef _WIN32
#include "CliEnMarcha.h"
#endif
#endif
#include "ProyectoCli.h"

namespace sangrix::prueba {
namespace {

using testing::HasSubstr;

class SangrixCli : public ProyectoCli {};

TEST_F(SangrixCli, InPlaceWritesWhatTheRunWritesAndLeavesTheRestByteForByte) {
    const Ejecucion e = Cli({"App/App.vbp"});
    EXPECT_EQ(e.estado, 1) << e.errores;
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
    EXPECT_EQ(Leer("App/Dos.frm"), kDosEscrito);
    EXPECT_EQ(Leer("App/Mal.cls"), kMal);
    EXPECT_EQ(Leer("App/Hecho.bas"), kHecho);
    EXPECT_EQ(e.salida, "");
    EXPECT_EQ(e.errores, Mostrada("App/Mal.cls") +
                             ":4: End Sub, pero está abierto el If de la línea 3"
                             "\nArchivos: 2 escritos, 1 ya formateado, 1 sin cuadrar, 0 con "
                             "errores.\n");
}

// A run killed halfway may leave a temporary file beside a member: the next
// run that writes in that folder removes it once it is a minute old. A run
// that only checks writes nothing, that file included.
TEST_F(SangrixCli, LeftOverOfAKilledRunIsRemovedByTheNextRunThatWrites) {
    Escribir("App/.Uno.bas.sangrix-Ab12Cd", "a medias");
    Escribir("App/.Dos.frm.sangrix-Zz99Yy", "de una escritura en marcha");
    fs::last_write_time(raiz_ / "App/.Uno.bas.sangrix-Ab12Cd",
                        fs::file_time_type::clock::now() - std::chrono::minutes(2));
    EXPECT_EQ(Cli({"--check", "App/App.vbp"}).estado, 1);
    EXPECT_TRUE(fs::exists(raiz_ / "App/.Uno.bas.sangrix-Ab12Cd"));
    EXPECT_EQ(Cli({"App/App.vbp"}).estado, 1);
    EXPECT_FALSE(fs::exists(raiz_ / "App/.Uno.bas.sangrix-Ab12Cd"));
    EXPECT_EQ(Leer("App/.Dos.frm.sangrix-Zz99Yy"), "de una escritura en marcha");
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
}

// Project files written on a system that does not tell case apart may have
// any case; taken for a code file, the project itself would be rewritten.
TEST_F(SangrixCli, ProjectInCapitalsIsReadAsAProjectAndNeverRewritten) {
    EscribirProyecto({"Module=Uno; Uno.bas"});
    const std::string proyecto = Leer("App/App.vbp");
    fs::rename(raiz_ / "App/App.vbp", raiz_ / "App/APP.VBP");
    const Ejecucion e = Cli({"App/APP.VBP"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(Leer("App/APP.VBP"), proyecto);
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
}

// Writing a file back never gives a fixed point (the added line break and the
// blank line before routines come and go); a formatted project must still
// pass the check, and not be rewritten on every run.
TEST_F(SangrixCli, FormattedProjectPassesTheCheckAndIsNotWrittenAgain) {
    EscribirProyecto({"Module=Uno; Uno.bas", "Form=Dos.frm", "Module=Hecho; Hecho.bas"});
    ASSERT_EQ(Cli({"App/App.vbp"}).estado, 0);
    ASSERT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
    ASSERT_EQ(Leer("App/Dos.frm"), kDosEscrito);

    const Ejecucion comprobar = Cli({"--check", "App/App.vbp"});
    EXPECT_EQ(comprobar.estado, 0) << comprobar.salida << comprobar.errores;
    EXPECT_EQ(comprobar.salida, "");
    EXPECT_EQ(Cli({"--diff", "App/App.vbp"}).salida, "");

    const Ejecucion otraVez = Cli({"App/App.vbp"});
    EXPECT_EQ(otraVez.estado, 0);
    EXPECT_THAT(otraVez.errores, HasSubstr("Archivos: 0 escritos, 3 ya formateados"));
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
    EXPECT_EQ(Leer("App/Dos.frm"), kDosEscrito);
}

TEST_F(SangrixCli, CheckWritesNothingAndListsWhatWouldChangeOrCannotBeFormatted) {
    const Ejecucion e = Cli({"--check", "App/App.vbp"});
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.salida, "por formatear: " + Mostrada("App/Dos.frm") +
                            "\nsin cuadrar: " + Mostrada("App/Mal.cls") +
                            "\npor formatear: " + Mostrada("App/Uno.bas") + "\n");
    EXPECT_THAT(e.errores, HasSubstr("Archivos: 2 por formatear, 1 ya formateado, 1 sin cuadrar"));
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
    EXPECT_EQ(Leer("App/Dos.frm"), kDos);

    EXPECT_EQ(Cli({"--check", "App/Hecho.bas"}).estado, 0);
    EXPECT_EQ(Cli({"--check", "App/Uno.bas"}).estado, 1);
}

TEST_F(SangrixCli, DiffShowsExactlyWhatInPlaceWouldWriteAndWritesNothing) {
    const Ejecucion e = Cli({"--diff", "-q", "App/Dos.frm", "App/Uno.bas", "App/Hecho.bas"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.errores, "");
    const std::string dos =
        "--- App/Dos.frm\t\n+++ App/Dos.frm\t\n@@ -1,4 +1,5 @@\n Attribute VB_Name = \"Dos\"\r\n"
        "+\r\n Sub B()\r\n-z = 3\r\n-End Sub\n\\ No newline at end of file\n+   z = 3\r\n"
        "+End Sub\r\n";
    const std::string salida = SinHoras(e.salida);
    ASSERT_TRUE(salida.starts_with(dos)) << e.salida;
    const std::string uno = salida.substr(dos.size());
    EXPECT_TRUE(uno.starts_with("--- App/Uno.bas\t\n+++ App/Uno.bas\t\n")) << uno;
    EXPECT_EQ(AplicarDiferencia(kUno, uno), kUnoEscrito);
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
    EXPECT_EQ(Leer("App/Dos.frm"), kDos);
}

TEST_F(SangrixCli, StdoutPrintsOneFileAndTouchesNothing) {
    const Ejecucion e = Cli({"--stdout", "App/Uno.bas"});
    EXPECT_EQ(e.estado, 0);
    EXPECT_EQ(e.salida, kUnoEscrito);
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);

    const Ejecucion mal = Cli({"--stdout", "App/Mal.cls"});
    EXPECT_EQ(mal.estado, 1);
    EXPECT_EQ(mal.salida, kMal);
    EXPECT_EQ(mal.errores,
              Mostrada("App/Mal.cls") + ":4: End Sub, pero está abierto el If de la línea 3\n");
}

TEST_F(SangrixCli, ReadOnlyMemberIsReportedAndKeptWhileTheOthersAreWritten) {
    ASSERT_EQ(::chmod(Ruta("App/Uno.bas").c_str(), 0444), 0);
    const Ejecucion e = Cli({"App/App.vbp"});
    EXPECT_EQ(e.estado, 2);
    EXPECT_THAT(e.errores, HasSubstr("\n" + Mostrada("App/Uno.bas") +
                                     ": no se pudo escribir el archivo: el archivo "
                                     "es de solo lectura\n"));
    EXPECT_THAT(e.errores, HasSubstr("1 con error."));
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
    EXPECT_EQ(Leer("App/Dos.frm"), kDosEscrito);
}

TEST_F(SangrixCli, MissingMemberIsAnErrorNamingTheProjectAndTheOthersAreWritten) {
    EscribirProyecto({"Module=Uno; Uno.bas", "Module=Falta; Falta.bas", "Form=Dos.frm"});
    const Ejecucion e = Cli({"App/App.vbp"});
    EXPECT_EQ(e.estado, 2);
    EXPECT_THAT(e.errores, testing::StartsWith(Mostrada("App/App.vbp") +
                                               ":3: no se encuentra el miembro \"Falta.bas\" del "
                                               "proyecto (buscado como " +
                                               Mostrada(Ruta("App/Falta.bas")) + ")\n"));
    EXPECT_THAT(e.errores, HasSubstr("Archivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 1 "
                                     "con error."));
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
    EXPECT_FALSE(fs::exists(Ruta("App/Falta.bas")));
}

TEST_F(SangrixCli, UnreadableProjectOrFileIsAnErrorNamingIt) {
    const Ejecucion proyecto = Cli({"Otra/Otra.vbp", "App/Dos.frm"});
    EXPECT_EQ(proyecto.estado, 2);
    EXPECT_THAT(proyecto.errores,
                testing::StartsWith(Mostrada("Otra/Otra.vbp") +
                                    ": no se pudo abrir el archivo: el archivo no existe\n"));
    EXPECT_EQ(Leer("App/Dos.frm"), kDosEscrito);

    const Ejecucion archivo = Cli({"--check", "App/Nada.bas"});
    EXPECT_EQ(archivo.estado, 2);
    EXPECT_THAT(archivo.errores,
                testing::StartsWith(Mostrada("App/Nada.bas") +
                                    ": no se pudo abrir el archivo: el archivo no existe\n"));
}

// Formatting it twice would format the result again; at once on two threads
// it would be written twice side by side. Checked, it is told once, under the
// name that sorts first, though the threads look the names up themselves.
TEST_F(SangrixCli, FileNamedTwiceIsFormattedOnce) {
    EscribirProyecto({"Module=Uno; Uno.bas", "Module=Otra; uno.BAS", "Module=Uno; Uno.bas"});
    const Ejecucion revisado =
        Cli({"--check", "-j", "4", "App/App.vbp", "App/Uno.bas", "App/../App/Uno.bas"});
    EXPECT_EQ(revisado.estado, 1) << revisado.errores;
    EXPECT_EQ(revisado.salida, "por formatear: " + Mostrada("App/../App/Uno.bas") + "\n");
    const Ejecucion e = Cli({"-j", "4", "App/App.vbp", "App/Uno.bas", "App/../App/Uno.bas"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.errores, "Archivos: 1 escrito, 0 ya formateados, 0 sin cuadrar, 0 con errores.\n");
    EXPECT_EQ(Leer("App/Uno.bas"), kUnoEscrito);
}

TEST_F(SangrixCli, UnbalancedMemberIsLeftAloneWithItsLogLine) {
    const Ejecucion e = Cli({"--kind", "Class", "App/App.vbp"});
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.errores,
              Mostrada("App/Mal.cls") +
                  ":4: End Sub, pero está abierto el If de la línea 3"
                  "\nArchivos: 0 escritos, 0 ya formateados, 1 sin cuadrar, 0 con errores.\n");
    EXPECT_EQ(Leer("App/Mal.cls"), kMal);
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
}

// Refused files are told as compilers tell errors, so that editors and CI
// link them to the line.
TEST_F(SangrixCli, MemberThatGoesBelowLevelZeroIsLeftAloneWithTheReason) {
    const std::string bajo =
        "Attribute VB_Name = \"Bajo\"\r\nEnd Sub\r\nSub A()\r\nSub B()\r\nEnd Sub\r\n";
    Escribir("App/Bajo.bas", bajo);
    const Ejecucion e = Cli({"App/Bajo.bas"});
    EXPECT_EQ(e.estado, 1);
    EXPECT_THAT(e.errores,
                testing::StartsWith(Mostrada("App/Bajo.bas") + ":2: End Sub sin Sub abierto\n"));
    EXPECT_EQ(Leer("App/Bajo.bas"), bajo);
}

// A project of many members of every sort, in two copies: formatting one with
// one thread and the other with four must print the same and write the same.
class SangrixCliEnParalelo : public ProyectoCli {
  protected:
    void LlenarCopia(const std::string& copia) {
        const std::string* textos[] = {&kUno, &kDos, &kMal, &kHecho};
        std::string proyecto;
        for (int i = 0; i < 60; ++i) {
            const std::string nombre = "M" + std::to_string(i) + ".bas";
            Escribir(copia + "/" + nombre, *textos[i % 4]);
            proyecto += "Module=M" + std::to_string(i) + "; " + nombre + "\r\n";
        }
        proyecto += "Module=Falta; Falta.bas\r\n";
        Escribir(copia + "/P.vbp", proyecto);
        ::chmod(Ruta(copia + "/M17.bas").c_str(), 0444);
    }
};

TEST_F(SangrixCliEnParalelo, FourThreadsPrintAndWriteWhatOneThreadDoes) {
    LlenarCopia("uno");
    LlenarCopia("cuatro");
    for (const std::vector<std::string>& modo :
         {std::vector<std::string>{"--diff"}, {"--check"}, {}}) {
        std::vector<std::string> conUno = modo;
        conUno.insert(conUno.end(), {"-j", "1", "P.vbp"});
        std::vector<std::string> conCuatro = modo;
        conCuatro.insert(conCuatro.end(), {"-j4", "P.vbp"});
        const Ejecucion uno = Cli(conUno, "uno");
        const Ejecucion cuatro = Cli(conCuatro, "cuatro");
        const std::string nombre = modo.empty() ? "in place" : modo.front();
        EXPECT_EQ(uno.estado, 2) << nombre;
        EXPECT_EQ(cuatro.estado, uno.estado) << nombre;
        EXPECT_EQ(SinHoras(cuatro.salida), SinHoras(uno.salida)) << nombre;
        // The member found nowhere is named by where it was looked for.
        std::string errores = cuatro.errores;
        const std::string deCuatro = Mostrada(Ruta("cuatro"));
        errores.replace(errores.find(deCuatro), deCuatro.size(), Mostrada(Ruta("uno")));
        EXPECT_EQ(errores, uno.errores) << nombre;
    }
    for (int i = 0; i < 60; ++i) {
        const std::string nombre = "/M" + std::to_string(i) + ".bas";
        EXPECT_EQ(Leer("cuatro" + nombre), Leer("uno" + nombre)) << nombre;
    }
    EXPECT_EQ(Leer("uno/M0.bas"), kUnoEscrito);
    EXPECT_EQ(Leer("uno/M17.bas"), kDos);
}

TEST_F(SangrixCli, SettingsComeFromTheUsersStoreUnlessAFileOrOptionsOverrideThem) {
    EscribirAlmacenDelUsuario("[Config]\nIf=1\nSubFunction=0\nLineaVacia=0\n");
    const std::string si =
        "Attribute VB_Name = \"S\"\r\nSub A()\r\nIf x Then\r\ny\r\nEnd If\r\n"
        "End Sub";

    Escribir("App/Si.bas", si);
    const Ejecucion delUsuario = CliSinConfig({"--stdout", "App/Si.bas"});
    EXPECT_EQ(delUsuario.salida,
              "Attribute VB_Name = \"S\"\r\nSub A()\r\nIf x Then\r\n y\r\nEnd If\r\nEnd Sub\r\n");

    const Ejecucion delArchivo = Cli({"--stdout", "App/Si.bas"});
    EXPECT_EQ(delArchivo.salida,
              "Attribute VB_Name = \"S\"\r\n\r\nSub A()\r\n   If x Then\r\n"
              "      y\r\n   End If\r\nEnd Sub\r\n");

    const Ejecucion conOpciones =
        Cli({"--stdout", "--widths", "If=2,SubFunction=1", "--blank-line=0", "App/Si.bas"});
    EXPECT_EQ(conOpciones.salida,
              "Attribute VB_Name = \"S\"\r\nSub A()\r\n If x Then\r\n"
              "   y\r\n End If\r\nEnd Sub\r\n");

    EscribirAlmacenDelUsuario("[Config]\nIf=x\n");
    const Ejecucion mal = CliSinConfig({"App/Si.bas"});
    EXPECT_EQ(mal.estado, 2);
    EXPECT_EQ(mal.errores, Mostrada(AlmacenDelUsuario()) +
                               ": el valor de \"If\" no es un ancho de 0 a 99 espacios: \"x\"\n");
    EXPECT_EQ(Leer("App/Si.bas"), si);
}

TEST_F(SangrixCli, SettingsFileThatIsNotThereIsAnError) {
    const Ejecucion e = CliSinConfig({"--settings", "falta.ini", "App/Uno.bas"});
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores,
              Mostrada(Ruta("falta.ini")) +
                  ": no se pudo leer la configuración del archivo: el archivo no existe\n");
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
}

// A width past 99 would only blow the files up: whichever source it comes
// from, the run stops before any file is touched, naming the key and value.
TEST_F(SangrixCli, WidthOutsideZeroToNinetyNineStopsBeforeAnyFile) {
    Escribir("alto.ini", kConfig + "SubFunction=100000\n");
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"--widths", "If=100", "App/App.vbp"},
         "--widths: el valor de \"If\" no es un ancho de 0 a 99 espacios: \"100\"\n"},
        {{"--settings", Ruta("alto.ini"), "App/App.vbp"},
         Mostrada(Ruta("alto.ini")) +
             ":11: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: \"100000\"\n"},
    };
    for (const auto& [argumentos, mensaje] : casos) {
        const Ejecucion e = Cli(argumentos);
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.errores, mensaje);
    }
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
    EXPECT_EQ(Leer("App/Dos.frm"), kDos);
}

// Members outside the project's folder are normal in Visual Basic; each is
// named once, so that a crafted project cannot reach far unseen.
TEST_F(SangrixCli, MemberOutsideTheProjectFolderIsFormattedWithANotice) {
    Escribir("Comun/Comun.bas", kUno);
    EscribirProyecto({"Module=Uno; Uno.bas", "Module=Comun; ..\\Comun\\Comun.bas"});
    const Ejecucion e = Cli({"App/App.vbp"});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.errores,
              Mostrada("App/App.vbp") + ": aviso: nombra un miembro fuera de su carpeta: " +
                  Mostrada(Ruta("Comun/Comun.bas")) +
                  "\nArchivos: 2 escritos, 0 ya formateados, 0 sin cuadrar, 0 con errores.\n");
    EXPECT_EQ(Leer("Comun/Comun.bas"), kUnoEscrito);
}

// A limit on memory is set the POSIX way.
#if !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
// Under a limit on memory (the large file and its formatting never fit in
// it together, whatever the threads took): the file that does not fit is "Memoria
// insuficiente" and the run goes on and ends with its summary; the threads
// that cannot be started are fewer threads. Nothing aborts. A small file
// formatted while the large one held the memory may run out too, when the
// threads happen to meet so: it is told, left as it was, and counted.
TEST_F(SangrixCli, MemoryThatRunsOutFailsTheFileAtHandAndThreadsThatCannotStartAreFewer) {
    Escribir("App/Grande.bas", "Attribute VB_Name = \"Grande\"\r\nSub A()\r\nx = \"" +
                                   std::string(160'000'000, 'a') + "\"\r\nEnd Sub\r\n");
    std::vector<std::string> argumentos{"--settings", Ruta("config.ini"), "-j",
                                        "64",         "App/Grande.bas",   "App/Uno.bas"};
    for (int i = 0; i < 100; ++i) {
        Escribir("App/M" + std::to_string(i) + ".bas", kUno);
        argumentos.push_back("App/M" + std::to_string(i) + ".bas");
    }
    CliEnMarcha cli(argumentos, raiz_.string(), std::nullopt, rlim_t{300} << 20);
    const Ejecucion e = cli.Esperar();
    EXPECT_EQ(e.estado, 2) << e.errores;
    EXPECT_THAT(e.errores, HasSubstr("App/Grande.bas: memoria insuficiente para formatear el "
                                     "archivo\n"));
    std::smatch resumen;
    ASSERT_TRUE(std::regex_search(e.errores, resumen,
                                  std::regex("Archivos: ([0-9]+) escritos, 0 ya formateados, 0 "
                                             "sin cuadrar, ([0-9]+) con errore?s?\\.\n$")))
        << e.errores;
    const int escritos = std::stoi(resumen[1]);
    EXPECT_EQ(escritos + std::stoi(resumen[2]), 102);
    int formateados = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string nombre = "App/M" + std::to_string(i) + ".bas";
        const std::string texto = Leer(nombre);
        if (texto == kUnoEscrito) {
            ++formateados;
        } else {
            EXPECT_EQ(texto, kUno) << nombre;
            EXPECT_THAT(e.errores, HasSubstr(nombre + ": memoria insuficiente"));
        }
    }
    formateados += Leer("App/Uno.bas") == kUnoEscrito ? 1 : 0;
    EXPECT_EQ(formateados, escritos);
}
#endif

TEST_F(SangrixCli, HelpAndVersion) {
    const Ejecucion ayuda = CliSinConfig({"--help"});
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_TRUE(ayuda.salida.starts_with("Uso: sangrix-cli [OPCIONES] RUTA...\n"));
    const Ejecucion version = CliSinConfig({"--version"});
    EXPECT_EQ(version.estado, 0);
    EXPECT_EQ(version.salida, "sangrix-cli 1.0.24\n");
}

struct Uso {
    const char* nombre;
    std::vector<std::string> argumentos;
    const char* mensaje;
};

void PrintTo(const Uso& uso, std::ostream* os) {
    *os << uso.nombre;
}

class SangrixCliUso : public ProyectoCli, public testing::WithParamInterface<Uso> {};

TEST_P(SangrixCliUso, BadCommandLineIsAUsageErrorAndTouchesNothing) {
    const Ejecucion e = Cli(GetParam().argumentos);
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.salida, "");
    EXPECT_EQ(e.errores, std::string("sangrix-cli: ") + GetParam().mensaje +
                             "\nPruebe 'sangrix-cli --help' para más información.\n");
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SangrixCliUso,
    testing::Values(
        Uso{"UnknownOption", {"--rapido", "App/Uno.bas"}, "opción desconocida: --rapido"},
        Uso{"NoPath", {"--check"}, "falta al menos un archivo o proyecto"},
        Uso{"ZeroJobs",
            {"-j", "0", "App/Uno.bas"},
            "valor no válido para -j: \"0\" (debe ser un número de 1 a 1024)"},
        Uso{"JobsPastTheMaximum",
            {"-j", "1025", "App/Uno.bas"},
            "valor no válido para -j: \"1025\" (debe ser un número de 1 a 1024)"},
        Uso{"JobsWithoutValue", {"App/Uno.bas", "-j"}, "falta el valor de -j"},
        Uso{"UnknownWidth",
            {"--widths", "Loop=2", "App/Uno.bas"},
            "clave desconocida en --widths: \"Loop\" (claves: DoWhile, If, Select, SubFunction, "
            "TypeEnum, For, With, Property)"},
        Uso{"TwoModes",
            {"--stdout", "--diff", "App/Uno.bas"},
            "--stdout, --print-config, --init y --lsp no se pueden combinar con otro modo "
            "(solo --check con --diff)"},
        Uso{"InitWithAnotherMode",
            {"--init", "--check", "App"},
            "--stdout, --print-config, --init y --lsp no se pueden combinar con otro modo "
            "(solo --check con --diff)"},
        Uso{"InitOfTwoPaths",
            {"--init", "App", "Comun"},
            "--init lleva una sola ruta, o ninguna para la carpeta actual"},
        Uso{"ForceWithoutInit", {"--force", "App/Uno.bas"}, "--force solo vale con --init"},
        Uso{"ValueOfASwitch", {"--check=1", "App/Uno.bas"}, "la opción --check no lleva valor"},
        Uso{"StdinWithOtherPaths",
            {"-", "App/Uno.bas"},
            "\"-\" (la entrada estándar) va sola, sin otras rutas"},
        Uso{"StdinPathWithOtherPaths",
            {"--stdin-filepath", "a.bas", "App/Uno.bas"},
            "--stdin-filepath nombra la entrada estándar, que va sola, sin otras rutas"},
        Uso{"UnknownKind",
            {"--kind", "Formulario", "App/App.vbp"},
            "tipo de miembro desconocido en --kind: \"Formulario\" (tipos: \"< Todo >\", Form, "
            "Module, Class, UserControl, PropertyPage, Designer, UserDocument)"},
        Uso{"StdoutOfTwoFiles",
            {"--stdout", "App/Uno.bas", "App/Dos.frm"},
            "--stdout necesita exactamente un archivo"},
        Uso{"StdoutOfAProject",
            {"--stdout", "App/App.vbp"},
            "--stdout necesita un archivo de código, no un proyecto: App/App.vbp"}),
    [](const testing::TestParamInfo<Uso>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix::prueba
