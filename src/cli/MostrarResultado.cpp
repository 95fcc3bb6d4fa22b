#include "MostrarResultado.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Informe.h"
#include "LineaDeError.h"
#include "ProcesarArchivo.h"
#include "errors/CitarNombre.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/ErrorDeArchivo.h"
#include "project/TiposDeMiembro.h"
#include "run/EsTexto.h"

namespace sangrix::cli {

namespace {

constexpr std::size_t kBloque = 64 * 1024;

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

// Copies the rest of the input as it comes.
void CopiarLoQueLlegue(std::istream& entrada, std::ostream& salida) {
    std::array<char, kBloque> bloque;
    for (std::size_t n; (n = LeerLoQueLlegue(entrada, bloque.data(), bloque.size())) > 0;) {
        salida.write(bloque.data(), static_cast<std::streamsize>(n));
        salida.flush();
    }
}

// Standard input that is no text: said at once, and, where the output is
// the text (an editor takes it in place of its own), the bytes read and the
// rest of the input given back unchanged as they come, never held whole.
int Devolver(const std::string& antes, std::string_view bloque, std::istream& entrada,
             const std::string& nombre, plataforma::ErrorDeArchivo error, Modo modo,
             std::ostream& salida, Mensajero& mensajes) {
    mensajes.Error(AvisoDeFallo(nombre, FalloDeArchivo(error, "leer", nombre).Descripcion()));
    if (modo == Modo::Comprobar || modo == Modo::Diferencias) {
        return 2;
    }
    salida << antes << bloque << std::flush;
    CopiarLoQueLlegue(entrada, salida);
    return 2;
}

int Mostrar(const ResultadoArchivo& resultado, const std::string& nombre, Modo modo, bool estricto,
            std::ostream& salida, Mensajero& mensajes) {
    salida << resultado.salida;
    if (mensajes.formato() == Formato::Texto) {
        if (modo == Modo::Comprobar && resultado.estado == Estado::PorFormatear) {
            salida << "por formatear: " << CitarNombre(nombre) << '\n';
        }
    } else if (resultado.avisos.empty()) {
        mensajes.Archivo({nombre, resultado.primeraLinea,
                          resultado.estado == Estado::PorFormatear ? kSinFormato : ""},
                         resultado.estado);
    }
    salida.flush();
    for (const Aviso& aviso : resultado.avisos) {
        mensajes.Error(aviso, resultado.estado);
    }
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

}  // namespace

int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     Mensajero& mensajes) {
    const ArchivoPorFormatear archivo{RutaParaMostrar(RutaInterna(ruta)), RutaInterna(ruta)};
    if (!EsMiembro(ruta)) {
        mensajes.Error({archivo.ruta, 0, kNoEsMiembro});
        return 2;
    }
    return Mostrar(ProcesarArchivo(archivo, Modo::Stdout, config), archivo.ruta, Modo::Stdout,
                   false, salida, mensajes);
}

int FormatearEntrada(std::istream& entrada, const std::string& nombre, Modo modo, bool estricto,
                     const ConfigIndentacion& config, std::ostream& salida, Mensajero& mensajes) {
    std::string original;
    std::array<char, kBloque> bloque;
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
                            modo, salida, mensajes);
        }
        original.append(leido);
    }
    if (entrada.bad()) {
        if (modo == Modo::EnSitio || modo == Modo::Stdout) {
            salida << original << std::flush;
        }
        mensajes.Error({nombre, 0, "no se pudo leer la entrada estándar"});
        return 2;
    }
    return Mostrar(ProcesarTexto(original, nombre, modo, config), nombre, modo, estricto, salida,
                   mensajes);
}

void DevolverEntrada(std::istream& entrada, std::ostream& salida) {
    CopiarLoQueLlegue(entrada, salida);
}

}  // namespace sangrix::cli
