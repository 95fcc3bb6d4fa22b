#include "ProcesarArchivo.h"

#include <sstream>

#include "AvisosConsola.h"
#include "DiferenciaUnificada.h"
#include "EstaFormateado.h"
#include "errors/FalloActual.h"
#include "run/FalloDelVeredicto.h"
#include "run/ReescribirArchivo.h"

namespace sangrix::cli {

namespace {

ResultadoArchivo Procesar(const ArchivoPorFormatear& archivo, Modo modo,
                          const ConfigIndentacion& config) {
    Reescritura como;
    como.escribir = modo == Modo::EnSitio;
    como.conservarTextos = modo == Modo::Diferencias;
    como.yaFormateado = [&config](std::string_view original, const TextoFormateado& formateado) {
        return EstaFormateado(original, formateado, config);
    };
    const ResultadoReescritura reescrito = ReescribirArchivo(archivo.ruta, config, como);

    ResultadoArchivo resultado;
    std::ostringstream mensajes;
    AvisosConsola avisos(mensajes);
    switch (reescrito.desenlace) {
        case Desenlace::Escrito:
            resultado.estado = Estado::Escrito;
            break;
        case Desenlace::SinCambios:
            resultado.estado = Estado::YaFormateado;
            break;
        case Desenlace::PorFormatear:
            resultado.estado = Estado::PorFormatear;
            if (modo == Modo::Diferencias) {
                const TextoFormateado& formateado = reescrito.formateado;
                resultado.salida = DiferenciaUnificada(
                    reescrito.original,
                    formateado.texto + std::string(TextoSalto(formateado.salto)), archivo.ruta);
            }
            break;
        case Desenlace::Rechazado:
            resultado.estado = Estado::NoCuadra;
            avisos.SetLog(RechazoParaCompilador(reescrito.veredicto, archivo.ruta));
            break;
        case Desenlace::Desaparecido:
        case Desenlace::Fallido:
            resultado.estado = Estado::Fallido;
            avisos.MostrarError(Lugar::ProcesarArchivo, "", *reescrito.fallo);
            break;
    }
    resultado.mensajes = mensajes.str();
    return resultado;
}

}  // namespace

ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config) {
    try {
        return Procesar(archivo, modo, config);
    } catch (...) {
        // The diff of a huge file may not fit in memory.
        ResultadoArchivo resultado;
        std::ostringstream mensajes;
        AvisosConsola(mensajes).MostrarError(Lugar::ProcesarArchivo, "",
                                             FalloActual("formatear el archivo " + archivo.ruta));
        resultado.mensajes = mensajes.str();
        return resultado;
    }
}

}  // namespace sangrix::cli
