#include "ProcesarArchivo.h"

#include "DiferenciaUnificada.h"
#include "LineaDeError.h"
#include "engine/FormatearTexto.h"
#include "errors/FalloActual.h"
#include "run/EsTexto.h"
#include "run/FalloDelVeredicto.h"
#include "run/Juzgar.h"
#include "run/ReescribirArchivo.h"

namespace sangrix::cli {

namespace {

// What a mode prints for a file the write-back has judged: the diff, or the
// bytes the file holds once formatted in place (itself when it is already
// formatted, refused or failed: an editor that takes the output in place of
// its text must get the user's text back); messages say why a file was
// refused or failed.
void Mostrar(const ResultadoReescritura& reescrito, const std::string& nombre, Modo modo,
             ResultadoArchivo& resultado) {
    const bool porFormatear = reescrito.desenlace == Desenlace::PorFormatear;
    if (modo == Modo::Diferencias && porFormatear) {
        resultado.salida =
            DiferenciaUnificada(reescrito.original, reescrito.formateado.texto, nombre);
    } else if (modo == Modo::Stdout) {
        resultado.salida = porFormatear ? reescrito.formateado.texto : reescrito.original;
    }
    switch (reescrito.desenlace) {
        case Desenlace::Rechazado:
            resultado.mensajes = RechazoParaCompilador(reescrito.veredicto, nombre) + "\n";
            break;
        case Desenlace::Desaparecido:
        case Desenlace::Fallido:
            // A failure that a line caused is told at that line, as a refusal.
            resultado.mensajes = (reescrito.veredicto.linea > 0
                                      ? RechazoParaCompilador(reescrito.veredicto, nombre)
                                      : LineaDeError(nombre, reescrito.fallo->Descripcion())) +
                                 "\n";
            break;
        default:
            break;
    }
}

Estado EstadoDe(Desenlace desenlace) {
    switch (desenlace) {
        case Desenlace::Escrito:
            return Estado::Escrito;
        case Desenlace::SinCambios:
            return Estado::YaFormateado;
        case Desenlace::PorFormatear:
            return Estado::PorFormatear;
        case Desenlace::Rechazado:
            return Estado::NoCuadra;
        default:
            return Estado::Fallido;
    }
}

// Runs `procesar`; a failure on the way (the diff of a huge file may not fit
// in memory) becomes the file's message.
template <typename F>
ResultadoArchivo Guardar(const std::string& nombre, F&& procesar) {
    try {
        return procesar();
    } catch (...) {
        ResultadoArchivo resultado;
        resultado.mensajes =
            LineaDeError(nombre, FalloActual("formatear el archivo " + nombre).Descripcion()) +
            "\n";
        return resultado;
    }
}

}  // namespace

ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config) {
    return Guardar(archivo.ruta, [&] {
        Reescritura como;
        como.escribir = modo == Modo::EnSitio;
        como.conservarTextos = modo == Modo::Diferencias || modo == Modo::Stdout;
        const ResultadoReescritura reescrito = ReescribirArchivo(archivo.ruta, config, como);
        ResultadoArchivo resultado;
        if (archivo.deUnaCarpeta && reescrito.desenlace == Desenlace::Rechazado &&
            reescrito.veredicto.motivo == Motivo::NoEsCodigoVb) {
            // As a file of another kind would be: a repository holds other
            // tools' files under the same extensions.
            resultado.estado = Estado::Omitido;
            resultado.mensajes =
                archivo.ruta + ": aviso: se omite: " + DescribirMotivo(reescrito.veredicto) + "\n";
            return resultado;
        }
        resultado.estado = EstadoDe(reescrito.desenlace);
        Mostrar(reescrito, archivo.ruta, modo, resultado);
        return resultado;
    });
}

ResultadoArchivo ProcesarTexto(std::string_view original, const std::string& nombre, Modo modo,
                               const ConfigIndentacion& config) {
    ResultadoArchivo resultado = Guardar(nombre, [&] {
        // The same judgement as the write-back's, on a text that is no file.
        ComprobarTexto(original, kTamanoMaximoTexto, nombre);
        Juicio juicio = Juzgar(original, config);
        ResultadoReescritura juzgado;
        juzgado.desenlace = juicio.desenlace;
        juzgado.veredicto = juicio.formateado.veredicto;
        if (juicio.desenlace == Desenlace::Fallido) {
            juzgado.fallo = FalloDelVeredicto(juzgado.veredicto, nombre);
        }
        juzgado.original = std::string(original);
        juzgado.formateado = std::move(juicio.formateado);
        ResultadoArchivo juzgadoArchivo;
        juzgadoArchivo.estado = EstadoDe(juzgado.desenlace);
        Mostrar(juzgado, nombre, modo == Modo::EnSitio ? Modo::Stdout : modo, juzgadoArchivo);
        return juzgadoArchivo;
    });
    // Whatever went wrong, an editor that takes the output in place of its
    // text must get the user's text back.
    if (resultado.estado == Estado::Fallido && modo != Modo::Comprobar &&
        modo != Modo::Diferencias) {
        resultado.salida = std::string(original);
    }
    return resultado;
}

}  // namespace sangrix::cli
