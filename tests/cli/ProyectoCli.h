#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EjecutarPrograma.h"
#include "apoyo/Archivos.h"
#include "apoyo/CarpetaTemporal.h"

namespace sangrix::prueba {

namespace fs = std::filesystem;

// A member that needs formatting, and the bytes the run writes for it with
// the settings of kConfig.
inline const std::string kUno =
    "Attribute VB_Name = \"Uno\"\r\nOption Explicit\r\n\r\nPublic Sub A()\r\nx = 1\r\n"
    "If x Then\r\ny = 2\r\nEnd If\r\nEnd Sub\r\n";
inline const std::string kUnoEscrito =
    "Attribute VB_Name = \"Uno\"\r\nOption Explicit\r\n\r\nPublic Sub A()\r\n   x = 1\r\n"
    "   If x Then\r\n      y = 2\r\n   End If\r\nEnd Sub\r\n";

inline const std::string kDos = "Attribute VB_Name = \"Dos\"\r\nSub B()\r\nz = 3\r\nEnd Sub";
inline const std::string kDosEscrito =
    "Attribute VB_Name = \"Dos\"\r\n\r\nSub B()\r\n   z = 3\r\nEnd Sub\r\n";

// Its If block is never closed.
inline const std::string kMal =
    "Attribute VB_Name = \"Mal\"\r\nSub C()\r\nIf a Then\r\nEnd Sub\r\n";

// Already as the run writes it.
inline const std::string kHecho = "Attribute VB_Name = \"Hecho\"\r\nOption Explicit\r\n";

// Widths of 3 and the blank line before routines, the defaults, in a file
// of their own so that no test depends on the user's store.
inline const std::string kConfig =
    "[Config]\nDoWhile=3\nIf=3\nSelect=3\nSubFunction=3\nTypeEnum=3\nFor=3\nWith=3\n"
    "Property=3\nLineaVacia=1\n";

// The user's own store, which sangrix-cli reads under every other source of
// settings. On Windows it is the registry, which a program shares with all
// those of its Wine prefix: only a test with a prefix of its own (as each
// test program has, see cmake/windows/wine-ejecutar) may write it.
#ifdef _WIN32
inline const char* const kClaveDelUsuario = "HKEY_CURRENT_USER\\Software\\Sangrix\\Sangrix";
#endif

inline bool AlmacenDelUsuarioPropio() {
#ifdef _WIN32
    return std::getenv("SANGRIX_PREFIJO_PROPIO") != nullptr;
#else
    return true;  // under the tests' temporary home (see main.cpp)
#endif
}

// A project "App/App.vbp" in a temporary folder with one member of each
// kind of trouble, and a runner of sangrix-cli in that folder.
class ProyectoCli : public testing::Test {
  protected:
    void SetUp() override {
        Escribir("config.ini", kConfig);
        Escribir("App/Uno.bas", kUno);
        Escribir("App/Dos.frm", kDos);
        Escribir("App/Mal.cls", kMal);
        Escribir("App/Hecho.bas", kHecho);
        EscribirProyecto({"Module=Uno; Uno.bas", "Form=Dos.frm", "Class=Mal; Mal.cls",
                          "Module=Hecho; Hecho.bas"});
    }

    std::string Ruta(const std::string& relativa) const {
        return (raiz_ / relativa).generic_string();
    }

    // A path below the test's folder, from its UTF-8 text (a std::string
    // would be read in the ANSI code page on Windows).
    fs::path Camino(const std::string& relativa) const {
        return raiz_ / fs::path(std::u8string(relativa.begin(), relativa.end()));
    }

    void Escribir(const std::string& relativa, const std::string& contenido) const {
        fs::create_directories(Camino(relativa).parent_path());
        prueba::Escribir(Camino(relativa), contenido);
    }

    std::string Leer(const std::string& relativa) const { return prueba::Leer(Camino(relativa)); }

    void EscribirProyecto(const std::vector<std::string>& miembros) const {
        std::string proyecto = "Type=Exe\r\n";
        for (const std::string& miembro : miembros) {
            proyecto += miembro + "\r\n";
        }
        Escribir("App/App.vbp", proyecto);
    }

    // Runs sangrix-cli in the root folder, or in the folder `carpeta` below
    // it, with the settings file.
    Ejecucion Cli(std::vector<std::string> argumentos, const std::string& carpeta = ".") const {
        argumentos.insert(argumentos.begin(),
                          {"--settings", (raiz_ / "config.ini").generic_string()});
        return EjecutarPrograma(SANGRIX_CLI, argumentos, (raiz_ / carpeta).generic_string());
    }
    Ejecucion CliSinConfig(const std::vector<std::string>& argumentos,
                           const std::string& carpeta = ".") const {
        return EjecutarPrograma(SANGRIX_CLI, argumentos, (raiz_ / carpeta).generic_string());
    }
    // With `texto` on its standard input.
    Ejecucion CliConEntrada(const std::vector<std::string>& argumentos,
                            const std::string& texto) const {
        Escribir("entrada.txt", texto);
        return EjecutarPrograma(SANGRIX_CLI, argumentos, raiz_.generic_string(),
                                Ruta("entrada.txt"));
    }

    // Puts the entries of `contenido`, an INI text, in the user's own store
    // in place of what it held.
    // Skips the test where the store is not the test's own.
    void EscribirAlmacenDelUsuario(const std::string& contenido) const {
        if (!AlmacenDelUsuarioPropio()) {
            GTEST_SKIP() << "the user's store is the registry, written only in a Wine prefix of "
                            "the test's own";
        }
#ifdef _WIN32
        QSettings registro(QString::fromUtf8(kClaveDelUsuario), QSettings::NativeFormat);
        registro.clear();
        QString seccion;
        for (const QString& linea : QString::fromStdString(contenido).split(u'\n')) {
            if (linea.startsWith(u'[')) {
                seccion = linea.mid(1, linea.size() - 2);
            } else if (const qsizetype igual = linea.indexOf(u'='); igual > 0) {
                registro.setValue(seccion + u'/' + linea.left(igual), linea.mid(igual + 1));
            }
        }
        registro.sync();
        ASSERT_EQ(registro.status(), QSettings::NoError);
#else
        const fs::path archivo(AlmacenDelUsuario());
        fs::create_directories(archivo.parent_path());
        prueba::Escribir(archivo, contenido);
#endif
    }
    // How the program names the store.
    std::string AlmacenDelUsuario() const {
#ifdef _WIN32
        return kClaveDelUsuario;
#else
        return (fs::path(std::getenv("XDG_CONFIG_HOME")) / "Sangrix" / "Sangrix.conf").string();
#endif
    }
    void BorrarAlmacenDelUsuario() const {
        if (!AlmacenDelUsuarioPropio()) {
            return;
        }
#ifdef _WIN32
        QSettings(QString::fromUtf8(kClaveDelUsuario), QSettings::NativeFormat).clear();
#else
        std::error_code error;
        fs::remove(AlmacenDelUsuario(), error);
#endif
    }

    void TearDown() override {
        BorrarAlmacenDelUsuario();
    }

    const CarpetaTemporal raiz_;
};

}  // namespace sangrix::prueba
