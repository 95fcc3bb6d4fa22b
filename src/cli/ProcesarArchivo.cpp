#include "ProcesarArchivo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "LineaDeError.h"
#include "diferencias/DiferenciaUnificada.h"
#include "engine/FormatearTexto.h"
#include "errors/CitarNombre.h"
#include "errors/FalloActual.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Leer.h"
#include "run/EsTexto.h"
#include "run/FalloDelVeredicto.h"
#include "run/Juzgar.h"
#include "run/ReescribirArchivo.h"

namespace sangrix::cli {

namespace {

// The first line at which two texts part, counted from 1.
std::size_t PrimeraLineaDistinta(std::string_view antes, std::string_view despues) {
    const auto distinta = std::mismatch(antes.begin(), antes.end(), despues.begin(), despues.end());
    return static_cast<std::size_t>(std::count(antes.begin(), distinta.first, '\n')) + 1;
}

// The time as diff -u writes it: "2024-05-01 12:34:56.123456789 +0200".
std::string HoraDeDiff(std::int64_t nanosegundos) {
    const std::int64_t porSegundo = 1'000'000'000;
    std::int64_t segundos = nanosegundos / porSegundo;
    std::int64_t fraccion = nanosegundos % porSegundo;
    if (fraccion < 0) {
        fraccion += porSegundo;
        --segundos;
    }
    const QDateTime hora = QDateTime::fromSecsSinceEpoch(segundos);
    const int desfase = hora.offsetFromUtc() / 60;
    char texto[48];
    std::snprintf(texto, sizeof texto, ".%09lld %c%02d%02d", static_cast<long long>(fraccion),
                  desfase < 0 ? '-' : '+', std::abs(desfase) / 60, std::abs(desfase) % 60);
    return hora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() + texto;
}

// A path below the current folder, as relative to it: patch -p0 takes it so.
// With "/" between folders on every system, which patch and git apply read.
std::string RutaDesdeAqui(const std::string& ruta) {
    const QString completa = QFileInfo(RutaDeTexto(ruta)).absoluteFilePath();
    const QString relativa = QDir::current().relativeFilePath(completa);
    if (QDir::isAbsolutePath(relativa) || relativa == QStringLiteral("..") ||
        relativa.startsWith(QStringLiteral("../"))) {
        return RutaConBarras(ruta);
    }
    return RutaDelSistema(relativa);
}

// What a mode prints for a file the write-back has judged: the diff, or the
// bytes the file holds once formatted in place (itself when it is already
// formatted, refused or failed: an editor that takes the output in place of
// its text must get the user's text back); the refusal or the failure.
void Mostrar(const ResultadoReescritura& reescrito, const std::string& nombre,
             const std::string& cabecera, Modo modo, ResultadoArchivo& resultado) {
    const bool porFormatear = reescrito.desenlace == Desenlace::PorFormatear;
    if (modo == Modo::Diferencias && porFormatear) {
        resultado.salida = diferencias::DiferenciaUnificada(reescrito.original,
                                                            reescrito.formateado.texto, cabecera);
    } else if (modo == Modo::Stdout) {
        resultado.salida = porFormatear ? reescrito.formateado.texto : reescrito.original;
    }
    switch (reescrito.desenlace) {
        case Desenlace::Rechazado:
            resultado.avisos.push_back(
                {nombre, reescrito.veredicto.linea, DescribirMotivo(reescrito.veredicto)});
            break;
        case Desenlace::Desaparecido:
        case Desenlace::Fallido:
            // A failure that a line caused is told at that line, as a refusal.
            resultado.avisos.push_back(
                reescrito.veredicto.linea > 0
                    ? Aviso{nombre, reescrito.veredicto.linea, DescribirMotivo(reescrito.veredicto)}
                    : AvisoDeFallo(nombre, reescrito.fallo->Descripcion()));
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
        resultado.avisos.push_back(
            AvisoDeFallo(nombre, FalloActual("formatear el archivo " + nombre).Descripcion()));
        return resultado;
    }
}

}  // namespace

std::string CabeceraDeDiferencia(const std::string& ruta) {
    std::string cabecera = CitarNombre(RutaDesdeAqui(ruta)) + "\t";
    plataforma::EstadoArchivo estado;
    if (!plataforma::EstadoDeRuta(ruta, estado)) {
        cabecera += HoraDeDiff(estado.identidad.modificado);
    }
    return cabecera;
}

std::string CabeceraDeEntrada(const std::string& nombre) {
    return CitarNombre(RutaConBarras(nombre)) + "\t";
}

ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config, bool conLinea) {
    return Guardar(archivo.ruta, [&] {
        Reescritura como;
        como.escribir = modo == Modo::EnSitio;
        como.conservarTextos = modo == Modo::Diferencias || modo == Modo::Stdout || conLinea;
        const ResultadoReescritura reescrito = ReescribirArchivo(archivo.ruta, config, como);
        ResultadoArchivo resultado;
        if (archivo.deUnaCarpeta && reescrito.desenlace == Desenlace::Rechazado &&
            reescrito.veredicto.motivo == Motivo::NoEsCodigoVb) {
            // As a file of another kind would be: a repository holds other
            // tools' files under the same extensions.
            resultado.estado = Estado::Omitido;
            resultado.avisos.push_back(
                {archivo.ruta, 0, "se omite: " + DescribirMotivo(reescrito.veredicto)});
            return resultado;
        }
        resultado.estado = EstadoDe(reescrito.desenlace);
        const std::string cabecera =
            resultado.estado == Estado::PorFormatear && modo == Modo::Diferencias
                ? CabeceraDeDiferencia(archivo.ruta)
                : std::string();
        Mostrar(reescrito, archivo.ruta, cabecera, modo, resultado);
        if (conLinea && resultado.estado == Estado::PorFormatear) {
            resultado.primeraLinea =
                PrimeraLineaDistinta(reescrito.original, reescrito.formateado.texto);
        }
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
        Mostrar(juzgado, nombre, CabeceraDeEntrada(nombre),
                modo == Modo::EnSitio ? Modo::Stdout : modo, juzgadoArchivo);
        if (juzgadoArchivo.estado == Estado::PorFormatear) {
            juzgadoArchivo.primeraLinea =
                PrimeraLineaDistinta(juzgado.original, juzgado.formateado.texto);
        }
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
