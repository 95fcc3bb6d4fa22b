// The failure of an action on a file: its number and the sentence the user
// reads, from the system's errors and the program's own refusals alike.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "apoyo/Archivos.h"
#include "errors/FalloDeArchivo.h"
#include "plataforma/ErrorDeArchivo.h"

namespace sangrix {
namespace {

using plataforma::ErrorDeArchivo;

TEST(FalloDeArchivo, NamesTheActionTheFileAndTheReasonWithItsNumber) {
    struct Caso {
        std::error_code error;
        const char* accion;
        std::int32_t numero;
        std::string motivo;
    };
    const Caso casos[] = {
        {std::error_code(ENOENT, std::system_category()), "abrir", 53, "el archivo no existe"},
        // What the project's reader gives, of the generic category.
        {std::make_error_code(std::errc::filename_too_long), "abrir", 75,
         "la ruta es demasiado larga"},
#ifdef EDQUOT
        {std::error_code(EDQUOT, std::system_category()), "escribir", 61, "el disco está lleno"},
#endif
        {ErrorDeArchivo::Fifo, "abrir", 75, "es una tubería con nombre (FIFO), no un archivo"},
        {ErrorDeArchivo::Desaparecido, "escribir", 53, "el archivo ya no existe"},
        // An error of the system that the program has no words of its own for.
        {std::error_code(EXDEV, std::system_category()), "escribir", 57, std::strerror(EXDEV)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.motivo);
        const Fallo fallo = FalloDeArchivo(caso.error, caso.accion, "/p/m.bas");
        EXPECT_EQ(fallo.Numero(), caso.numero);
        // The path as the system writes it, whatever form it was given in.
        EXPECT_EQ(fallo.Descripcion(), "No se pudo " + std::string(caso.accion) + " el archivo " +
                                           prueba::Mostrada("/p/m.bas") + ": " + caso.motivo);
        EXPECT_EQ(MotivoDeArchivo(caso.error), caso.motivo);
    }
}

}  // namespace
}  // namespace sangrix
