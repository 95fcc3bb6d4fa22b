// What sangrix-cli prints for a CI and an editor: the formats of the list
// and of the problems, and standard input given back whatever goes wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <string>
#include <vector>

#include "apoyo/AplicarDiferencia.h"
#include "ProyectoCli.h"

namespace sangrix::prueba {
namespace {

// The project of ProyectoCli in a repository of its own, so that no
// settings file above the test's folder applies.
class SalidasCli : public ProyectoCli {
  protected:
    void SetUp() override {
        ProyectoCli::SetUp();
        fs::create_directories(raiz_ / ".git");
    }
};

struct Formato {
    const char* nombre;
    std::vector<std::string> argumentos;
    int estado;
    std::string salida;
    std::string errores;
};

void PrintTo(const Formato& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FormatosCli : public SalidasCli, public testing::WithParamInterface<Formato> {
  protected:
    void SetUp() override {
        SalidasCli::SetUp();
        // Names that GitHub's properties and JSON must escape.
        Escribir("d/50%,x:y.bas", kDos);
        Escribir("d/a\nb.cls", kMal);
        Escribir("d/ó.bas", kHecho);
    }
};

TEST_P(FormatosCli, EveryFileAndProblemIsToldInTheFormatAsked) {
    const Formato& caso = GetParam();
    const Ejecucion e = Cli(caso.argumentos);
    EXPECT_EQ(e.estado, caso.estado) << e.errores;
    EXPECT_EQ(e.salida, caso.salida);
    EXPECT_EQ(e.errores, caso.errores);
    if (std::find(caso.argumentos.begin(), caso.argumentos.end(), "--output-format=json") !=
        caso.argumentos.end()) {
        for (const std::string& linea : LineasConSalto(e.salida)) {
            QJsonParseError error;
            const QJsonDocument documento =
                QJsonDocument::fromJson(QByteArray::fromStdString(linea), &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << linea;
            EXPECT_TRUE(documento.object().contains(QStringLiteral("status"))) << linea;
        }
    }
}

const std::string kResumen =
    "Archivos: 3 por formatear, 2 ya formateados, 2 sin cuadrar, 0 con errores.\n";
const std::vector<std::string> kTodo = {"--check", "App/App.vbp", "d"};

std::vector<std::string> Con(std::vector<std::string> argumentos, const std::string& mas) {
    argumentos.insert(argumentos.begin(), mas);
    return argumentos;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatosCli,
    testing::Values(
        Formato{"TextListsOnStandardOutputAndToldProblemsOnStandardError", kTodo, 1,
                "por formatear: App/Dos.frm\nsin cuadrar: App/Mal.cls\n"
                "por formatear: App/Uno.bas\npor formatear: d/50%,x:y.bas\n"
                "sin cuadrar: \"d/a\\nb.cls\"\n",
                "App/Mal.cls:4: End Sub, pero está abierto el If de la línea 3\n"
                "\"d/a\\nb.cls\":4: End Sub, pero está abierto el If de la línea 3\n" +
                    kResumen},
        Formato{"QuietTextStillNamesEveryFileThatFails", Con(kTodo, "-q"), 1,
                "por formatear: App/Dos.frm\nsin cuadrar: App/Mal.cls\n"
                "por formatear: App/Uno.bas\npor formatear: d/50%,x:y.bas\n"
                "sin cuadrar: \"d/a\\nb.cls\"\n",
                "App/Mal.cls:4: End Sub, pero está abierto el If de la línea 3\n"
                "\"d/a\\nb.cls\":4: End Sub, pero está abierto el If de la línea 3\n"},
        Formato{"GithubAnnotatesEachFileAtItsLineWithEscapes", Con(kTodo, "--output-format=github"),
                1,
                "::error file=App/Dos.frm,line=2::no está formateado\n"
                "::error file=App/Mal.cls,line=4::End Sub, pero está abierto el If de la línea 3\n"
                "::error file=App/Uno.bas,line=5::no está formateado\n"
                "::error file=d/50%25%2Cx%3Ay.bas,line=2::no está formateado\n"
                "::error file=d/a%0Ab.cls,line=4::End Sub, pero está abierto el If de la línea 3\n",
                kResumen},
        Formato{"JsonTellsEveryFileOneObjectALine", Con(Con(kTodo, "--output-format=json"), "-q"),
                1,
                "{\"path\":\"App/Dos.frm\",\"status\":\"por_formatear\",\"line\":2,"
                "\"reason\":\"no está formateado\"}\n"
                "{\"path\":\"App/Hecho.bas\",\"status\":\"ya_formateado\",\"line\":null,"
                "\"reason\":null}\n"
                "{\"path\":\"App/Mal.cls\",\"status\":\"sin_cuadrar\",\"line\":4,"
                "\"reason\":\"End Sub, pero está abierto el If de la línea 3\"}\n"
                "{\"path\":\"App/Uno.bas\",\"status\":\"por_formatear\",\"line\":5,"
                "\"reason\":\"no está formateado\"}\n"
                "{\"path\":\"d/50%,x:y.bas\",\"status\":\"por_formatear\",\"line\":2,"
                "\"reason\":\"no está formateado\"}\n"
                "{\"path\":\"d/a\\u000ab.cls\",\"status\":\"sin_cuadrar\",\"line\":4,"
                "\"reason\":\"End Sub, pero está abierto el If de la línea 3\"}\n"
                "{\"path\":\"d/ó.bas\",\"status\":\"ya_formateado\",\"line\":null,"
                "\"reason\":null}\n",
                ""},
        Formato{"JsonErrorsAreObjectsToo",
                {"--output-format=json", "d/nada.frx", "../Falta.bas"},
                2,
                "{\"path\":\"d/nada.frx\",\"status\":\"error\",\"line\":null,"
                "\"reason\":\"no es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, "
                ".dob); no se toca\"}\n"
                "{\"path\":\"../Falta.bas\",\"status\":\"error\",\"line\":null,"
                "\"reason\":\"no se pudo abrir el archivo: el archivo no existe\"}\n",
                "Archivos: 0 escritos, 0 ya formateados, 0 sin cuadrar, 2 con errores.\n"},
        Formato{"GithubBadSettingIsOneAnnotation",
                {"--output-format=github", "--widths", "If=100", "App/App.vbp"},
                2,
                "::error::--widths: el valor de \"If\" no es un ancho de 0 a 99 espacios: "
                "\"100\"\n",
                ""}),
    [](const testing::TestParamInfo<Formato>& info) { return std::string(info.param.nombre); });

struct Filtro {
    const char* nombre;
    std::vector<std::string> argumentos;
    const char* archivo;  // written before the run, "" for none
    const char* contenido;
    std::string entrada;
    int estado;
    const char* motivo;  // what standard error holds
};

void PrintTo(const Filtro& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FiltroCli : public SalidasCli, public testing::WithParamInterface<Filtro> {};

// An editor replaces its buffer with what the filter prints: whatever goes
// wrong, that is the text it gave.
TEST_P(FiltroCli, StandardInputComesBackWholeWhateverGoesWrong) {
    const Filtro& caso = GetParam();
    if (*caso.archivo != '\0') {
        Escribir(caso.archivo, caso.contenido);
    }
    const Ejecucion e = CliConEntrada(caso.argumentos, caso.entrada);
    EXPECT_EQ(e.estado, caso.estado) << e.errores;
    EXPECT_EQ(e.salida, caso.entrada);
    EXPECT_THAT(e.errores, testing::HasSubstr(caso.motivo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroCli,
    testing::Values(
        Filtro{"UnknownKeyInTheRepositorysFile",
               {"-"},
               ".sangrix.ini",
               "[Config]\nIff=4\n",
               kUno,
               2,
               ".sangrix.ini:2: clave desconocida \"Iff\""},
        Filtro{"BadValueOfTheFileOfTheNamedPath",
               {"--stdin-filepath", "sub/m.bas"},
               "sub/.sangrix.ini",
               "[Config]\nIf=100\n",
               kUno,
               2,
               "sub/.sangrix.ini:2: el valor de \"If\""},
        Filtro{"SettingsFileMissing",
               {"--settings", "falta.ini", "-"},
               "",
               "",
               kUno,
               2,
               "falta.ini: no se pudo leer la configuración del archivo: el archivo no existe"},
        Filtro{"BadWidth", {"--widths", "If=x", "-"}, "", "", kUno, 2, "--widths: el valor"},
        Filtro{
            "UnknownOption", {"--sangria", "-"}, "", "", kUno, 2, "opción desconocida: --sangria"},
        Filtro{"UnknownKind",
               {"--kind", "Formulario", "--stdin-filepath=a.bas"},
               "",
               "",
               kUno,
               2,
               "tipo de miembro desconocido"},
        Filtro{"RefusedText",
               {"-"},
               "",
               "",
               kMal,
               1,
               "End Sub, pero está abierto el If de la línea 3"},
        Filtro{"FormattingThatCannotFinish",
               {"-"},
               "",
               "",
               "Attribute VB_Name = \"P\"\r\nPublic\r\n",
               2,
               "\"Public\" sin una palabra detrás"},
        Filtro{"BinaryText",
               {"-"},
               "",
               "",
               std::string("Sub A()\r\n\0End Sub\r\n", 20),
               2,
               "contiene bytes nulos"}),
    [](const testing::TestParamInfo<Filtro>& info) { return std::string(info.param.nombre); });

TEST_F(SalidasCli, StdinFilepathAloneFormatsStandardInput) {
    const Ejecucion e = CliConEntrada({"--stdin-filepath", "App/Uno.bas"}, kUno);
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_EQ(e.salida, kUnoEscrito);
}

// Long lists come from git ls-files -z or a file, one name a line.
TEST_F(SalidasCli, FilesFromTakesNamesOneALineOrEndedByNul) {
    Escribir("lista.txt", "App/Uno.bas\r\n\nApp/Con espacio.bas\n");
    Escribir("App/Con espacio.bas", kDos);
    const Ejecucion lista = Cli({"--check", "--files-from", "lista.txt", "App/Hecho.bas"});
    EXPECT_EQ(lista.estado, 1) << lista.errores;
    EXPECT_EQ(lista.salida, "por formatear: App/Con espacio.bas\npor formatear: App/Uno.bas\n");

    const Ejecucion nulos =
        CliConEntrada({"--settings", Ruta("config.ini"), "--check", "--files-from", "-", "-0"},
                      std::string("App/Dos.frm\0App/a\nb.bas\0", 25));
    EXPECT_EQ(nulos.estado, 2);
    EXPECT_EQ(nulos.salida, "por formatear: App/Dos.frm\n");
    EXPECT_THAT(nulos.errores, testing::HasSubstr("\"App/a\\nb.bas\": no se pudo abrir"));

    for (const std::vector<std::string>& mal :
         {std::vector<std::string>{"--files-from", "-", "-"}, {"-0", "App/Uno.bas"}}) {
        const Ejecucion e = Cli(mal);
        EXPECT_EQ(e.estado, 2);
        EXPECT_THAT(e.errores, testing::HasSubstr("Pruebe 'sangrix-cli --help'"));
    }
    EXPECT_EQ(Leer("App/Uno.bas"), kUno);
}

}  // namespace
}  // namespace sangrix::prueba

namespace sangrix::prueba {
namespace {

// Every regular file below `carpeta`, by its path from it, with its bytes.
std::map<std::string, std::string> Arbol(const fs::path& carpeta) {
    std::map<std::string, std::string> archivos;
    for (const fs::directory_entry& entrada : fs::recursive_directory_iterator(carpeta)) {
        if (entrada.is_regular_file()) {
            archivos[fs::relative(entrada.path(), carpeta).generic_string()] =
                prueba::Leer(entrada.path());
        }
    }
    return archivos;
}

Ejecucion Shell(const std::string& orden, const fs::path& carpeta) {
    return EjecutarPrograma("/bin/sh", {"-c", orden}, carpeta.string());
}

// A diff printed by --diff, applied by patch -p0 and by git apply -p0 to
// copies of the tree, gives exactly what formatting in place writes.
class DiferenciaQueSeAplica : public SalidasCli {
  protected:
    // Runs --diff with `argumentos` in raiz/trabajo, applies it to two
    // copies and formats a third in place; all three must come out alike,
    // every other file untouched.
    void Comprobar(const std::vector<std::string>& argumentos) {
        std::vector<std::string> diferencia = argumentos;
        for (std::string& argumento : diferencia) {
            if (argumento.starts_with("{aqui}")) {
                argumento.replace(0, 6, Ruta("trabajo"));
            }
        }
        diferencia.insert(diferencia.begin(), "--diff");
        const Ejecucion e = Cli(diferencia, "trabajo");
        ASSERT_EQ(e.estado, 0) << e.errores;
        ASSERT_FALSE(e.salida.empty());
        Escribir("cambios.diff", e.salida);
        const auto antes = Arbol(raiz_ / "trabajo");
        for (const char* copia : {"parche", "git", "en-sitio"}) {
            fs::copy(raiz_ / "trabajo", raiz_ / copia, fs::copy_options::recursive);
        }
        const Ejecucion parche = Shell("patch -p0 --batch -s < ../cambios.diff", raiz_ / "parche");
        EXPECT_EQ(parche.estado, 0) << parche.salida << parche.errores;
        const Ejecucion git = Shell("git apply -p0 ../cambios.diff", raiz_ / "git");
        EXPECT_EQ(git.estado, 0) << git.errores;
        // "{aqui}" in a path stands for the folder the copy is in.
        std::vector<std::string> enLaCopia = argumentos;
        for (std::string& argumento : enLaCopia) {
            if (argumento.starts_with("{aqui}")) {
                argumento.replace(0, 6, Ruta("en-sitio"));
            }
        }
        const Ejecucion enSitio = Cli(enLaCopia, "en-sitio");
        EXPECT_EQ(enSitio.estado, 0) << enSitio.errores;
        const auto esperado = Arbol(raiz_ / "en-sitio");
        EXPECT_NE(esperado, antes);
        EXPECT_EQ(Arbol(raiz_ / "parche"), esperado);
        EXPECT_EQ(Arbol(raiz_ / "git"), esperado);
        EXPECT_EQ(Arbol(raiz_ / "trabajo"), antes);
    }
};

TEST_F(DiferenciaQueSeAplica, TreeWithSpacesCrLfNoFinalBreakAndMembersBelowTheProject) {
    Escribir("trabajo/Con espacio/Módulo uno.bas", kUno);
    Escribir("trabajo/Sin salto final.bas", kDos);
    Escribir("trabajo/App/App.vbp",
             "Type=Exe\r\nModule=Dentro; Sub\\Más dentro\\Dentro.bas\r\nForm=Dos.frm\r\n");
    Escribir("trabajo/App/Sub/Más dentro/Dentro.bas",
             "Attribute VB_Name = \"Dentro\"\nSub A()\nx = 1\nEnd Sub\n");
    Escribir("trabajo/App/Dos.frm", kDos);
    Escribir("trabajo/Hecho.bas", kHecho);
    Escribir("trabajo/Absoluta.bas", kUno);
    // A path given whole is named from the current folder in the headers.
    Comprobar(
        {"Con espacio", "Sin salto final.bas", "App/App.vbp", "Hecho.bas", "{aqui}/Absoluta.bas"});
}

// A name may hold anything but "/" and NUL; in a header, a list or a
// message it stays one line, so patch can never be led to another file.
TEST_F(DiferenciaQueSeAplica, NamesWithLineBreaksAndTabsAreQuotedAsGitQuotesThem) {
    const std::string inyeccion =
        "x\n--- run.sh\n+++ run.sh\n@@ -1 +1 @@\n-echo safe\n+echo PWNED\n.bas";
    // Each name in d/, and how output names it. A name that starts with a
    // quote is quoted too, as patch would read it as quoted.
    const std::pair<std::string, std::string> nombres[] = {
        {"\"comilla.bas", "d/\"comilla.bas"},
        {"con \\ y \".bas", "d/con \\ y \".bas"},
        {"esc\x1b[1m\r.bas", "\"d/esc\\033[1m\\r.bas\""},
        {"tab\there.bas", "\"d/tab\\there.bas\""},
        {inyeccion,
         "\"d/x\\n--- run.sh\\n+++ run.sh\\n@@ -1 +1 @@\\n-echo safe\\n+echo "
         "PWNED\\n.bas\""},
    };
    Escribir("trabajo/run.sh", "echo safe\n");
    std::string lista;
    for (const auto& [nombre, citado] : nombres) {
        Escribir("trabajo/d/" + nombre, kUno);
        lista += "por formatear: " + citado + "\n";
    }
    const Ejecucion comprobar = Cli({"--check", "d"}, "trabajo");
    EXPECT_EQ(comprobar.salida, lista);
    const Ejecucion aparte =
        Cli({"--check", "-q", "--widths", "If=x", "d/tab\there.bas"}, "trabajo");
    EXPECT_EQ(aparte.errores,
              "--widths: el valor de \"If\" no es un ancho de 0 a 99 espacios: \"x\"\n");
    const Ejecucion falta = Cli({"--check", "-q", "d/falta\n.bas"}, "trabajo");
    EXPECT_EQ(falta.errores,
              "\"d/falta\\n.bas\": no se pudo abrir el archivo: el archivo no existe\n");

    const Ejecucion diferencia = Cli({"--diff", "d"}, "trabajo");
    for (const auto& [nombre, citado] : nombres) {
        EXPECT_THAT(diferencia.salida, testing::HasSubstr("--- " + citado + "\t")) << citado;
        EXPECT_THAT(diferencia.salida, testing::HasSubstr("\n+++ " + citado + "\t")) << citado;
    }
    for (const std::string& linea : LineasConSalto(diferencia.salida)) {
        EXPECT_FALSE(linea.starts_with("--- run.sh") || linea.starts_with("+++ run.sh")) << linea;
    }
    Comprobar({"d"});
    EXPECT_EQ(Leer("parche/run.sh"), "echo safe\n");
}

}  // namespace
}  // namespace sangrix::prueba
