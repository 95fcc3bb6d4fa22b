#include <iostream>
#include <string>
#include <vector>

#include "Aplicacion.h"
#include "AvisosConsola.h"
#include "Opciones.h"
#include "engine/FormatearArchivo.h"

namespace {

constexpr int kCorrecto = 0;
constexpr int kNoValido = 1;
constexpr int kError = 2;

int MostrarResultado(const sangrix::cli::Opciones& opciones) {
    sangrix::cli::AvisosConsola avisos(std::cerr);
    bool archivoNoValido = false;
    const std::string& ruta = opciones.rutas.front();
    const sangrix::ArchivoFormateado formateado =
        sangrix::FormatearArchivo(ruta, opciones.config, avisos, archivoNoValido);
    if (avisos.HuboError()) {
        return kError;
    }
    std::cout << formateado.texto;
    if (!archivoNoValido) {
        std::cout << sangrix::TextoSalto(formateado.salto);
    }
    std::cout.flush();
    return archivoNoValido ? kNoValido : kCorrecto;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    try {
        const sangrix::cli::Opciones opciones = sangrix::cli::LeerOpciones(argumentos);
        switch (opciones.modo) {
            case sangrix::cli::Modo::Ayuda:
                std::cout << sangrix::cli::TextoAyuda();
                return kCorrecto;
            case sangrix::cli::Modo::Version:
                std::cout << "sangrix-cli " << sangrix::aplicacion::kVersionTexto << '\n';
                return kCorrecto;
            case sangrix::cli::Modo::Stdout:
                return MostrarResultado(opciones);
        }
    } catch (const sangrix::cli::ErrorDeUso& error) {
        std::cerr << "sangrix-cli: " << error.what() << "\n"
                  << "Pruebe 'sangrix-cli --help' para más información.\n";
    }
    return kError;
}
