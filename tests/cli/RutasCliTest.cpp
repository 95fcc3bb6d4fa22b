// Paths as the users of each system write them: the separators of the
// system, names in any script, paths past the old limit of 260 characters,
// and files the system marks hidden.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include "ProyectoCli.h"

namespace sangrix::prueba {
namespace {

using testing::HasSubstr;

class RutasCli : public ProyectoCli {
  protected:
    // Writes through Qt, which names any path to the system, however long.
    void EscribirLargo(const QString& ruta, const std::string& contenido) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).absolutePath()));
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido.data(), static_cast<qint64>(contenido.size()));
    }
    std::string LeerLargo(const QString& ruta) const {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll().toStdString()
                                                 : "<sin archivo>";
    }
    QString RutaQt(const std::string& relativa) const {
        return QString::fromStdU16String(raiz_.u16string()) + u'/' +
               QString::fromStdString(relativa);
    }
};

struct CasoBarras {
    const char* nombre;
    const char* carpeta;                  // where it runs, below the test's folder
    std::vector<std::string> argumentos;  // "{raiz}" stands for the test's folder
    std::string miembros;                 // how the members are named, "{raiz}" as above
};

void PrintTo(const CasoBarras& caso, std::ostream* os) {
    *os << caso.nombre;
}

class BarrasCli : public RutasCli, public testing::WithParamInterface<CasoBarras> {};

// A project, a group or a file named with backslashes, from its folder's
// parent, from elsewhere or in full, gets its members as with "/", and names
// them as the user wrote the project's path. Elsewhere than on Windows, where
// a backslash separates nothing, the same paths with "/".
TEST_P(BarrasCli, BackslashesSeparateFoldersAsSlashesDo) {
    CasoBarras caso = GetParam();
#ifndef _WIN32
    for (std::string& argumento : caso.argumentos) {
        std::replace(argumento.begin(), argumento.end(), '\\', '/');
    }
    std::replace(caso.miembros.begin(), caso.miembros.end(), '\\', '/');
#endif
    Escribir("G.vbg", "VBGROUP 5.0\r\nStartupProject=App\\App.vbp\r\n");
    const std::string raiz = Mostrada(raiz_.generic_string());
    std::vector<std::string> argumentos{"--check"};
    for (std::string argumento : caso.argumentos) {
        if (const std::size_t donde = argumento.find("{raiz}"); donde != std::string::npos) {
            argumento.replace(donde, 6, raiz);
        }
        argumentos.push_back(argumento);
    }
    std::string miembros = caso.miembros;
    if (const std::size_t donde = miembros.find("{raiz}"); donde != std::string::npos) {
        miembros.replace(donde, 6, raiz);
    }
    fs::create_directories(raiz_ / "Otra");
    const Ejecucion e = Cli(argumentos, caso.carpeta);
    EXPECT_EQ(e.estado, 1) << e.errores;
    EXPECT_EQ(e.salida, "por formatear: " + miembros + "Dos.frm\nsin cuadrar: " + miembros +
                            "Mal.cls\npor formatear: " + miembros + "Uno.bas\n");
    EXPECT_EQ(e.errores, miembros +
                             "Mal.cls:4: End Sub, pero está abierto el If de la línea 3\n"
                             "Archivos: 2 por formatear, 1 ya formateado, 1 sin cuadrar, 0 con "
                             "errores.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Formas, BarrasCli,
    testing::Values(CasoBarras{"ProjectFromItsParent", ".", {"App\\App.vbp"}, "App\\"},
                    CasoBarras{
                        "ProjectFromAnotherFolder", "Otra", {"..\\App\\App.vbp"}, "..\\App\\"},
                    CasoBarras{"ProjectInFull", "Otra", {"{raiz}\\App\\App.vbp"}, "{raiz}\\App\\"},
                    CasoBarras{"GroupFromAnotherFolder", "Otra", {"..\\G.vbg"}, "..\\App\\"},
                    CasoBarras{"FilesByHand",
                               "Otra",
                               {"..\\App\\Dos.frm", "..\\App\\Mal.cls", "..\\App\\Uno.bas",
                                "..\\App\\Hecho.bas"},
                               "..\\App\\"}),
    [](const testing::TestParamInfo<CasoBarras>& info) { return std::string(info.param.nombre); });

// patch and git apply read "/" between folders, whatever the system.
TEST_F(RutasCli, DiffNamesItsFilesWithSlashesOnEverySystem) {
    const Ejecucion e = Cli({"--diff", Mostrada("App/Dos.frm")});
    EXPECT_EQ(e.estado, 0) << e.errores;
    EXPECT_THAT(e.salida, testing::StartsWith("--- App/Dos.frm\t"));
    EXPECT_THAT(e.salida, HasSubstr("\n+++ App/Dos.frm\t"));
}

// Names in Spanish, Greek and Chinese, outside any one ANSI code page.
TEST_F(RutasCli, FolderWalkFindsNamesInAnyScriptAndWritesThem) {
    const std::vector<std::string> nombres = {"Año/Módulo.bas", "Año/数据/模块.bas",
                                              "Año/Ελληνικά.cls"};
    for (const std::string& nombre : nombres) {
        Escribir(nombre, kDos);
    }
    const Ejecucion comprobar = Cli({"--check", "Año"});
    EXPECT_EQ(comprobar.estado, 1) << comprobar.errores;
    EXPECT_EQ(comprobar.salida, "por formatear: " + Mostrada("Año/Módulo.bas") +
                                    "\npor formatear: " + Mostrada("Año/Ελληνικά.cls") +
                                    "\npor formatear: " + Mostrada("Año/数据/模块.bas") + "\n");
    EXPECT_EQ(comprobar.errores,
              "Archivos: 3 por formatear, 0 ya formateados, 0 sin cuadrar, 0 con errores.\n");

    const Ejecucion formatear = Cli({"Año"});
    EXPECT_EQ(formatear.estado, 0) << formatear.errores;
    for (const std::string& nombre : nombres) {
        EXPECT_EQ(Leer(nombre), kDosEscrito) << nombre;
    }
}

// Past 260 characters a member was skipped by a walk, so a check passed a
// file it never saw, and refused as too long in a project.
TEST_F(RutasCli, PathPastTwoHundredSixtyCharactersIsWalkedAndFoundThroughAProject) {
    std::string carpetas;
    for (int i = 0; i < 6; ++i) {
        carpetas += "carpeta-de-nombre-largo-" + std::string(25, static_cast<char>('a' + i)) + "/";
    }
    const QString largo = RutaQt("arbol/" + carpetas + "Largo.bas");
    ASSERT_GT(largo.size(), 300);
    EscribirLargo(largo, kDos);

    const Ejecucion comprobar = Cli({"--check", "arbol"});
    EXPECT_EQ(comprobar.estado, 1) << comprobar.errores;
    EXPECT_EQ(comprobar.salida, "por formatear: " + Mostrada("arbol/" + carpetas + "Largo.bas\n"));

    QString miembro = QString::fromStdString(carpetas + "Largo.bas");
    miembro.replace(u'/', u'\\');
    EscribirLargo(RutaQt("arbol/P.vbp"),
                  "Type=Exe\r\nModule=Largo; " + miembro.toStdString() + "\r\n");
    const Ejecucion formatear = Cli({"arbol/P.vbp"});
    EXPECT_EQ(formatear.estado, 0) << formatear.errores;
    EXPECT_EQ(LeerLargo(largo), kDosEscrito);
    EXPECT_TRUE(QDir(RutaQt("arbol")).removeRecursively());
}

#ifdef _WIN32
// Files and folders that Windows marks hidden, or as the system's own, are
// left out of a walk as dot-names are; named by hand they are formatted.
TEST_F(RutasCli, FilesAndFoldersMarkedHiddenOrSystemAreLeftOutOfAWalk) {
    for (const char* nombre : {"arbol/visible.bas", "arbol/oculto.bas", "arbol/sistema.bas",
                               "arbol/Oculta/a.bas", "arbol/Sistema/b.bas"}) {
        Escribir(nombre, kDos);
    }
    const std::pair<const char*, DWORD> marcas[] = {{"arbol/oculto.bas", FILE_ATTRIBUTE_HIDDEN},
                                                    {"arbol/sistema.bas", FILE_ATTRIBUTE_SYSTEM},
                                                    {"arbol/Oculta", FILE_ATTRIBUTE_HIDDEN},
                                                    {"arbol/Sistema", FILE_ATTRIBUTE_SYSTEM}};
    for (const auto& [nombre, marca] : marcas) {
        ASSERT_TRUE(::SetFileAttributesW((raiz_ / nombre).wstring().c_str(), marca)) << nombre;
    }
    const Ejecucion e = Cli({"--check", "arbol"});
    EXPECT_EQ(e.estado, 1) << e.errores;
    EXPECT_EQ(e.salida, "por formatear: " + Mostrada("arbol/visible.bas") + "\n");
    EXPECT_EQ(Cli({"--check", "arbol/oculto.bas"}).estado, 1);
}
#endif

}  // namespace
}  // namespace sangrix::prueba
