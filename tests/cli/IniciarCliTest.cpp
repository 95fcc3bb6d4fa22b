// sangrix-cli --init: a project's own settings found from its files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "ProyectoCli.h"

namespace sangrix::prueba {
namespace {

// Two small projects, each kept in a style of its own, and a settings file
// above them that --init must not read.
class IniciarCli : public ProyectoCli {
  protected:
    void SetUp() override {
        ProyectoCli::SetUp();
        fs::create_directories(raiz_ / "equipo" / ".git");
        Escribir("equipo/.sangrix.ini", "[Config]\nIf=9\n");
        for (const char* estilo : {"estilo-a", "estilo-b"}) {
            fs::copy(fs::path(SANGRIX_DATOS_CLI) / estilo, raiz_ / "equipo" / estilo);
        }
    }

    // The keys and values of the .sangrix.ini that --init wrote.
    std::map<std::string, std::string> Valores(const std::string& carpeta) const {
        std::map<std::string, std::string> valores;
        for (const std::string& linea : Lineas(Leer(carpeta + "/.sangrix.ini"))) {
            const std::size_t igual = linea.find('=');
            if (igual != std::string::npos && linea.front() != ';') {
                valores[linea.substr(0, igual)] = linea.substr(igual + 1);
            }
        }
        return valores;
    }

    static std::vector<std::string> Lineas(const std::string& texto) {
        std::vector<std::string> lineas;
        std::size_t inicio = 0;
        for (std::size_t fin; (fin = texto.find('\n', inicio)) != std::string::npos;
             inicio = fin + 1) {
            lineas.push_back(texto.substr(inicio, fin - inicio));
        }
        return lineas;
    }

    // Every file below `carpeta` with its bytes.
    std::map<std::string, std::string> Contenido(const std::string& carpeta) const {
        std::map<std::string, std::string> contenido;
        for (const auto& entrada : fs::recursive_directory_iterator(raiz_ / carpeta)) {
            if (entrada.is_regular_file()) {
                contenido[entrada.path().filename().string()] = prueba::Leer(entrada.path());
            }
        }
        return contenido;
    }
};

// Each project gets back the settings it is written in: the widths, the
// editor's header and attribute lines, labels, continued lines and #If.
TEST_F(IniciarCli, EachProjectGetsBackTheSettingsOfItsOwnStyle) {
    const std::map<std::string, std::string> estiloA = {{"DoWhile", "4"},
                                                        {"If", "4"},
                                                        {"Select", "4"},
                                                        {"SubFunction", "4"},
                                                        {"TypeEnum", "4"},
                                                        {"For", "4"},
                                                        {"With", "4"},
                                                        {"Property", "4"},
                                                        {"LineaVacia", "1"},
                                                        {"MantenerCabecera", "1"},
                                                        {"AtributosAlMargen", "1"},
                                                        {"EtiquetasAlMargen", "1"},
                                                        {"UnirLineas", "0"},
                                                        {"DirectivaIf", "0"},
                                                        {"DirectivasAlMargen", "1"}};
    const std::map<std::string, std::string> estiloB = {{"DoWhile", "2"},
                                                        {"If", "2"},
                                                        {"Select", "2"},
                                                        {"SubFunction", "2"},
                                                        {"TypeEnum", "2"},
                                                        {"For", "2"},
                                                        {"With", "2"},
                                                        {"Property", "2"},
                                                        {"LineaVacia", "1"},
                                                        {"MantenerCabecera", "0"},
                                                        {"AtributosAlMargen", "0"},
                                                        {"EtiquetasAlMargen", "0"},
                                                        {"UnirLineas", "1"},
                                                        {"DirectivaIf", ""},
                                                        {"DirectivasAlMargen", "0"}};
    for (const auto& [carpeta, esperado] :
         {std::pair{std::string("equipo/estilo-a"), estiloA}, {"equipo/estilo-b", estiloB}}) {
        SCOPED_TRACE(carpeta);
        const std::map<std::string, std::string> antes = Contenido(carpeta);
        const Ejecucion e = CliSinConfig({"--init", carpeta});
        EXPECT_EQ(e.estado, 0) << e.errores;
        EXPECT_EQ(Valores(carpeta), esperado);
        EXPECT_THAT(e.salida, testing::HasSubstr("cambia el 0,0 % de las líneas con texto; con los "
                                                 "predeterminados, el "));
        // Nothing else was written, and the settings it wrote change nothing.
        std::map<std::string, std::string> despues = Contenido(carpeta);
        despues.erase(".sangrix.ini");
        EXPECT_EQ(despues, antes);
        EXPECT_EQ(CliSinConfig({"--check", carpeta}).estado, 0);
    }
}

TEST_F(IniciarCli, SettingsFileAlreadyThereIsReplacedOnlyWithForce) {
    Escribir("equipo/estilo-b/.sangrix.ini", "[Config]\nIf=7\n");
    const Ejecucion sinForzar = CliSinConfig({"--init", "equipo/estilo-b"});
    EXPECT_EQ(sinForzar.estado, 2);
    EXPECT_EQ(sinForzar.errores,
              Ruta("equipo/estilo-b/.sangrix.ini") + ": ya existe; --force lo reemplaza\n");
    EXPECT_EQ(Leer("equipo/estilo-b/.sangrix.ini"), "[Config]\nIf=7\n");

    const Ejecucion forzado = CliSinConfig({"--init", "--force", "equipo/estilo-b"});
    EXPECT_EQ(forzado.estado, 0) << forzado.errores;
    EXPECT_EQ(Valores("equipo/estilo-b").at("If"), "2");
}

TEST_F(IniciarCli, ProjectFileAndCurrentFolderAreReadToo) {
    Escribir("equipo/estilo-a/A.vbp", "Type=Exe\r\nForm=Form1.frm\r\nClass=Cuenta; Cuenta.cls\r\n");
    EXPECT_EQ(CliSinConfig({"--init", "equipo/estilo-a/A.vbp"}).estado, 0);
    EXPECT_EQ(Valores("equipo/estilo-a").at("SubFunction"), "4");
    EXPECT_EQ(CliSinConfig({"--init"}, "equipo/estilo-b").estado, 0);
    EXPECT_EQ(Valores("equipo/estilo-b").at("SubFunction"), "2");
}

TEST_F(IniciarCli, FolderWithoutVisualBasicCodeIsAnError) {
    Escribir("vacia/notas.txt", "nada");
    const Ejecucion e = CliSinConfig({"--init", "vacia"});
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores, "vacia: no hay archivos de Visual Basic 6 que leer\n");
    EXPECT_FALSE(fs::exists(raiz_ / "vacia" / ".sangrix.ini"));
}

}  // namespace
}  // namespace sangrix::prueba
