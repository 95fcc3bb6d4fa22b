#pragma once

#include <gtest/gtest.h>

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

    void Escribir(const std::string& relativa, const std::string& contenido) const {
        fs::create_directories((raiz_ / relativa).parent_path());
        prueba::Escribir(raiz_ / relativa, contenido);
    }

    std::string Leer(const std::string& relativa) const { return prueba::Leer(raiz_ / relativa); }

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

    const CarpetaTemporal raiz_;
};

}  // namespace sangrix::prueba
