#include <iostream>
#include <string>
#include <vector>

#include "Aplicacion.h"
#include "Ejecutar.h"
#include "MostrarResultado.h"
#include "Opciones.h"
#include "TextoAyuda.h"
#include "plataforma/Consola.h"
#include "plataforma/Senales.h"
#include "plataforma/Terminal.h"

namespace {

// Whether a command line that could not be read was a filter's: its text
// goes back then, as after any other failure.
bool FiltroSegunArgumentos(const std::vector<std::string>& argumentos) {
    for (const std::string& argumento : argumentos) {
        if (argumento == "--") {
            break;
        }
        if (argumento == "--check" || argumento == "--diff" ||
            argumento.starts_with("--print-config") || argumento.starts_with("--files-from")) {
            return false;
        }
    }
    return sangrix::cli::PideEntradaEstandar(argumentos);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sangrix::cli;
    // The streams then read standard input as its bytes come, a block of
    // what is there at a time, not one byte at a time through the C library.
    std::ios::sync_with_stdio(false);
    sangrix::plataforma::IgnorarLimiteDeTamano();
    sangrix::plataforma::PrepararConsola();
    const sangrix::plataforma::ConsolaPreparada consola(sangrix::plataforma::ConsolaDelSistema());
    const std::vector<std::string> argumentos =
        sangrix::plataforma::ArgumentosDelPrograma(argc, argv);
    Opciones opciones;
    try {
        opciones = LeerOpciones(argumentos);
    } catch (const ErrorDeUso& error) {
        if (FiltroSegunArgumentos(argumentos)) {
            DevolverEntrada(std::cin, std::cout);
        }
        std::cerr << "sangrix-cli: " << error.what() << "\n"
                  << "Pruebe 'sangrix-cli --help' para más información.\n";
        return 2;
    }
    switch (opciones.modo) {
        case Modo::Ayuda:
            std::cout << TextoAyuda();
            return 0;
        case Modo::Version:
            std::cout << "sangrix-cli " << sangrix::aplicacion::kVersionTexto << '\n';
            return 0;
        default:
            return Ejecutar(opciones, std::cin, std::cout, std::cerr,
                            !sangrix::plataforma::ErrorEstandarEsTerminal() ? Terminal::Ninguna
                            : consola.TomaEscapes()                         ? Terminal::ConEscapes
                                                                            : Terminal::SinEscapes);
    }
}
