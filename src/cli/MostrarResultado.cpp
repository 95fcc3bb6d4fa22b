#include "MostrarResultado.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <string_view>

#include "LineaDeError.h"
#include "ProcesarArchivo.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/ErrorDeArchivo.h"
#include "project/TiposDeMiembro.h"
#include "run/EsTexto.h"

namespace sangrix::cli {

namespace {

int Mostrar(const ResultadoArchivo& resultado, const std::string& nombre, Modo modo, bool estricto,
            std::ostream& salida, std::ostream& errores) {
    salida << resultado.salida;
    if (modo == Modo::Comprobar && resultado.estado == Estado::PorFormatear) {
        salida << "por formatear: " << nombre << '\n';
    }
    salida.flush();
    errores << resultado.mensajes << std::flush;
    switch (resultado.estado) {
        case Estado::NoCuadra:
            return 1;
        case Estado::Fallido:
            return 2;
        case Estado::PorFormatear:
            return estricto ? 1 : 0;
        default:
            return 0;
    }
}

// Up to `cuantos` bytes of what the input holds now, waiting only for the
// first of them; 0 at its end. A pipe's bytes are taken as they come, not
// once a whole block has come.
std::size_t LeerLoQueLlegue(std::istream& entrada, char* destino, std::size_t cuantos) {
    std::streambuf& bufer = *entrada.rdbuf();
    if (std::char_traits<char>::eq_int_type(bufer.sgetc(), std::char_traits<char>::eof())) {
        return 0;
    }
    const std::streamsize listos =
        std::clamp<std::streamsize>(bufer.in_avail(), 1, static_cast<std::streamsize>(cuantos));
    return static_cast<std::size_t>(bufer.sgetn(destino, listos));
}

// Standard input that is no text: said at once, and, where the output is
// the text (an editor takes it in place of its own), the bytes read and the
// rest of the input given back unchanged as they come, never held whole.
int Devolver(const std::string& antes, std::string_view bloque, std::istream& entrada,
             const std::string& nombre, plataforma::ErrorDeArchivo error, Modo modo,
             std::ostream& salida, std::ostream& errores) {
    errores << LineaDeError(nombre, FalloDeArchivo(error, "leer", nombre).Descripcion()) << '\n'
            << std::flush;
    if (modo == Modo::Comprobar || modo == Modo::Diferencias) {
        return 2;
    }
    salida << antes << bloque << std::flush;
    std::array<char, 64 * 1024> resto;
    for (std::size_t n; (n = LeerLoQueLlegue(entrada, resto.data(), resto.size())) > 0;) {
        salida.write(resto.data(), static_cast<std::streamsize>(n));
        salida.flush();
    }
    return 2;
}

}  // namespace

int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     std::ostream& errores) {
    if (!EsMiembro(ruta)) {
        errores << ruta << ": " << kNoEsMiembro << '\n';
        return 2;
    }
    const ArchivoPorFormatear archivo{ruta, RutaDeTexto(ruta)};
    return Mostrar(ProcesarArchivo(archivo, Modo::Stdout, config), ruta, Modo::Stdout, false,
                   salida, errores);
}

int FormatearEntrada(std::istream& entrada, const std::string& nombre, Modo modo, bool estricto,
                     const ConfigIndentacion& config, std::ostream& salida, std::ostream& errores) {
    std::string original;
    std::array<char, 64 * 1024> bloque;
    for (;;) {
        const std::string_view leido(bloque.data(),
                                     LeerLoQueLlegue(entrada, bloque.data(), bloque.size()));
        if (leido.empty()) {
            break;
        }
        // Binary data, or more than Visual Basic holds, is no text to
        // format: known at the first block that shows it, never after the
        // whole of it.
        const bool binario = leido.find('\0') != std::string_view::npos;
        if (binario || original.size() + leido.size() > kTamanoMaximoTexto) {
            return Devolver(original, leido, entrada, nombre,
                            binario ? plataforma::ErrorDeArchivo::Binario
                                    : plataforma::ErrorDeArchivo::DemasiadoGrande,
                            modo, salida, errores);
        }
        original.append(leido);
    }
    if (entrada.bad()) {
        errores << nombre << ": no se pudo leer la entrada estándar\n";
        return 2;
    }
    return Mostrar(ProcesarTexto(original, nombre, modo, config), nombre, modo, estricto, salida,
                   errores);
}

}  // namespace sangrix::cli
