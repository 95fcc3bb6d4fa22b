// Where a member path may lead: a symbolic link (or a chain of them) is
// judged by its final target, whether it is named by a project, met in a
// folder walk or named by hand. Only a target with a member extension is
// rewritten; one outside the project's folder gets the notice of a "..\"
// member, and a folder walk never follows a link out of the walked folder.
// Links are made the POSIX way; on Windows the same rule is kept through the
// system's final path of a file (see the platform's tests), but Wine, under
// which the suites run there, makes no links.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ProyectoCli.h"

namespace sangrix::prueba {
namespace {

// What one way of naming the link must come to: the exit status, whether
// the link's target was rewritten, and a line the run must print (empty:
// it prints no notice nor error about the link at all).
struct Resultado {
    int estado;
    bool escribe;
    const char* dice;
};

struct CasoEnlace {
    const char* nombre;
    // Makes proyecto/L.bas (or what the member line names) below `raiz`.
    std::function<void(const fs::path& raiz)> crear;
    const char* miembro;   // the project's member line
    const char* ruta;      // the same member named by hand
    const char* objetivo;  // the file the link leads to, below the root; "" for none
    Resultado proyecto;    // sangrix-cli proyecto/P.vbp
    Resultado aMano;       // sangrix-cli with `ruta`
    Resultado carpeta;     // sangrix-cli proyecto
    friend void PrintTo(const CasoEnlace& caso, std::ostream* os) { *os << caso.nombre; }
};

void Enlazar(const fs::path& raiz, const char* destino, const char* enlace = "proyecto/L.bas") {
    fs::create_symlink(destino, raiz / enlace);
}

// A member that the run changes, and a file that is no member at all.
const std::string kDentro = "Attribute VB_Name = \"Dentro\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";
const std::string kScript = "def f():\n    return 1\n";

class EnlaceDeMiembro : public ProyectoCli, public testing::WithParamInterface<CasoEnlace> {
  protected:
    void SetUp() override {
        ProyectoCli::SetUp();
        fs::create_directories(raiz_ / ".git");
        Escribir("proyecto/Dentro.bas", kDentro);
        Escribir("proyecto/notas.txt", kScript);
        Escribir("fuera/Otro.bas", kDentro);
        Escribir("fuera/s.py", kScript);
        Escribir("proyecto/P.vbp", std::string("Type=Exe\r\n") + GetParam().miembro + "\r\n");
        GetParam().crear(raiz_);
        real_ = fs::canonical(raiz_).generic_string();
    }

    // `texto` with "{raiz}" standing for the root's real path.
    std::string ConRaiz(std::string texto) const {
        for (std::size_t donde; (donde = texto.find("{raiz}")) != std::string::npos;) {
            texto.replace(donde, 6, real_);
        }
        return texto;
    }

    void Comprobar(const std::string& ruta, const Resultado& esperado) const {
        const std::string objetivo = GetParam().objetivo;
        const std::string antes = objetivo.empty() ? "" : Leer(objetivo);
        const Ejecucion r = Cli({ruta});
        EXPECT_EQ(r.estado, esperado.estado) << r.errores;
        if (!objetivo.empty()) {
            EXPECT_EQ(Leer(objetivo) != antes, esperado.escribe) << Leer(objetivo);
        }
        const std::string dice = ConRaiz(esperado.dice);
        if (dice.empty()) {
            EXPECT_EQ(r.errores.find("enlace"), std::string::npos) << r.errores;
            EXPECT_EQ(r.errores.find("aviso"), std::string::npos) << r.errores;
        } else {
            EXPECT_NE(r.errores.find(dice + "\n"), std::string::npos) << r.errores;
        }
        // The files that are no members are never touched, whatever the way.
        EXPECT_EQ(Leer("fuera/s.py"), kScript);
        EXPECT_EQ(Leer("proyecto/notas.txt"), kScript);
    }

    std::string real_;
};

TEST_P(EnlaceDeMiembro, NamedByAProjectIsJudgedByItsFinalTarget) {
    Comprobar("proyecto/P.vbp", GetParam().proyecto);
}

TEST_P(EnlaceDeMiembro, NamedByHandIsJudgedByItsFinalTarget) {
    Comprobar(GetParam().ruta, GetParam().aMano);
}

TEST_P(EnlaceDeMiembro, MetInAFolderWalkIsFollowedOnlyInsideTheFolder) {
    Comprobar("proyecto", GetParam().carpeta);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casos, EnlaceDeMiembro,
    testing::Values(
        CasoEnlace{"DentroADentro", [](const fs::path& r) { Enlazar(r, "Dentro.bas"); },
                   "Module=L; L.bas", "proyecto/L.bas", "proyecto/Dentro.bas",
                   {0, true, ""}, {0, true, ""}, {0, true, ""}},
        CasoEnlace{"DentroAFueraConExtension",
                   [](const fs::path& r) { Enlazar(r, "../fuera/Otro.bas"); },
                   "Module=L; L.bas", "proyecto/L.bas", "fuera/Otro.bas",
                   {0, true, "proyecto/P.vbp: aviso: nombra un miembro fuera de su carpeta: "
                             "proyecto/L.bas (enlace a {raiz}/fuera/Otro.bas)"},
                   {0, true, ""},
                   {0, false, "proyecto/L.bas: aviso: es un enlace a un archivo fuera de la "
                              "carpeta ({raiz}/fuera/Otro.bas); no se sigue"}},
        CasoEnlace{"DentroAFueraSinExtension",
                   [](const fs::path& r) { Enlazar(r, "../fuera/s.py"); },
                   "Module=L; L.bas", "proyecto/L.bas", "fuera/s.py",
                   {2, false, "proyecto/P.vbp:2: no se formatea el miembro \"Module=L; L.bas\": "
                              "es un enlace a {raiz}/fuera/s.py, que no tiene la extensión .bas "
                              "de los miembros Module"},
                   {2, false, "proyecto/L.bas: es un enlace a {raiz}/fuera/s.py, que no es un "
                              "archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no se "
                              "toca"},
                   {0, false, "proyecto/L.bas: aviso: es un enlace a un archivo fuera de la "
                              "carpeta ({raiz}/fuera/s.py); no se sigue"}},
        CasoEnlace{"DentroADentroSinExtension", [](const fs::path& r) { Enlazar(r, "notas.txt"); },
                   "Module=L; L.bas", "proyecto/L.bas", "proyecto/notas.txt",
                   {2, false, "proyecto/P.vbp:2: no se formatea el miembro \"Module=L; L.bas\": "
                              "es un enlace a {raiz}/proyecto/notas.txt, que no tiene la "
                              "extensión .bas de los miembros Module"},
                   {2, false, "proyecto/L.bas: es un enlace a {raiz}/proyecto/notas.txt, que no "
                              "es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); "
                              "no se toca"},
                   {2, false, "proyecto/L.bas: es un enlace a {raiz}/proyecto/notas.txt, que no "
                              "es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); "
                              "no se toca"}},
        CasoEnlace{"CadenaAFueraSinExtension",
                   [](const fs::path& r) {
                       Enlazar(r, "../fuera/s.py", "proyecto/M.bas");
                       Enlazar(r, "M.bas");
                   },
                   "Module=L; L.bas", "proyecto/L.bas", "fuera/s.py",
                   {2, false, "proyecto/P.vbp:2: no se formatea el miembro \"Module=L; L.bas\": "
                              "es un enlace a {raiz}/fuera/s.py, que no tiene la extensión .bas "
                              "de los miembros Module"},
                   {2, false, "proyecto/L.bas: es un enlace a {raiz}/fuera/s.py, que no es un "
                              "archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no se "
                              "toca"},
                   {0, false, "proyecto/L.bas: aviso: es un enlace a un archivo fuera de la "
                              "carpeta ({raiz}/fuera/s.py); no se sigue"}},
        CasoEnlace{"CadenaADentro",
                   [](const fs::path& r) {
                       Enlazar(r, "Dentro.bas", "proyecto/M.bas");
                       Enlazar(r, "M.bas");
                   },
                   "Module=L; L.bas", "proyecto/L.bas", "proyecto/Dentro.bas",
                   {0, true, ""}, {0, true, ""}, {0, true, ""}},
        CasoEnlace{"Colgante", [](const fs::path& r) { Enlazar(r, "Nada.bas"); },
                   "Module=L; L.bas", "proyecto/L.bas", "",
                   {2, false, "proyecto/P.vbp:2: no se encuentra el miembro \"L.bas\" del "
                              "proyecto (buscado como {raiz}/proyecto/L.bas)"},
                   {2, false, "proyecto/L.bas: no se pudo abrir el archivo: el archivo no existe"},
                   {0, false, ""}},
        CasoEnlace{"AUnDispositivo", [](const fs::path& r) { Enlazar(r, "/dev/null"); },
                   "Module=L; L.bas", "proyecto/L.bas", "",
                   {2, false, "proyecto/P.vbp:2: no se formatea el miembro \"Module=L; L.bas\": "
                              "es un dispositivo, no un archivo"},
                   {2, false, "proyecto/L.bas: es un enlace a /dev/null, que no es un archivo "
                              "miembro "
                              "(.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no se toca"},
                   {0, false, ""}},
        CasoEnlace{"CarpetaEnlazadaFuera",
                   [](const fs::path& r) { Enlazar(r, "../fuera", "proyecto/sub"); },
                   "Module=Otro; sub\\Otro.bas", "proyecto/sub/Otro.bas", "fuera/Otro.bas",
                   {0, true, "proyecto/P.vbp: aviso: nombra un miembro fuera de su carpeta: "
                             "proyecto/sub/Otro.bas (enlace a {raiz}/fuera/Otro.bas)"},
                   {0, true, ""}, {0, false, ""}}),
    [](const testing::TestParamInfo<CasoEnlace>& info) { return std::string(info.param.nombre); });
// clang-format on

}  // namespace
}  // namespace sangrix::prueba
