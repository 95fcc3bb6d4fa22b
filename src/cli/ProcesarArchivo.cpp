#include "ProcesarArchivo.h"

#include <QFileInfo>
#include <new>
#include <sstream>

#include "AvisosConsola.h"
#include "DiferenciaUnificada.h"
#include "EstaFormateado.h"
#include "engine/FormatearTexto.h"
#include "errors/Fallo.h"
#include "run/EscribirArchivo.h"
#include "run/FalloDelVeredicto.h"
#include "run/LeerArchivo.h"

namespace sangrix::cli {

namespace {

constexpr const char* kLugar = "sangrix-cli - ProcesarArchivo()";

// A file that went away after it was read is not created again.
void ComprobarQueSigue(const ArchivoPorFormatear& archivo) {
    if (!QFileInfo::exists(archivo.rutaQt)) {
        throw Fallo(numero_fallo::kArchivoNoEncontrado,
                    "No se pudo escribir el archivo " + archivo.ruta + ": el archivo ya no existe");
    }
}

Estado Formatear(const ArchivoPorFormatear& archivo, Modo modo, const ConfigIndentacion& config,
                 Avisos& avisos, std::string& salida) {
    const std::string original = LeerArchivo(archivo.ruta);
    const TextoFormateado formateado = FormatearTexto(original, config);
    const Veredicto& veredicto = formateado.veredicto;
    if (EsFallo(veredicto)) {
        throw FalloDelVeredicto(veredicto, archivo.ruta);
    }
    if (!Escribible(veredicto)) {
        // A line below level zero makes no log line of the run's own, but
        // the user still needs to know why the file was left alone.
        avisos.SetLog(veredicto.motivo == Motivo::Desbalanceado
                          ? "No se formateó el archivo " + archivo.ruta
                          : "No se formateó el archivo " + archivo.ruta +
                                ": una línea queda por debajo del nivel cero");
        return Estado::NoCuadra;
    }
    if (EstaFormateado(original, formateado, config)) {
        return Estado::YaFormateado;
    }
    switch (modo) {
        case Modo::Diferencias:
            salida = DiferenciaUnificada(
                original, formateado.texto + std::string(TextoSalto(formateado.salto)),
                archivo.ruta);
            return Estado::PorFormatear;
        case Modo::EnSitio:
            ComprobarQueSigue(archivo);
            EscribirArchivo(archivo.rutaQt, formateado.texto, formateado.salto);
            return Estado::Escrito;
        default:
            return Estado::PorFormatear;
    }
}

}  // namespace

ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config) {
    ResultadoArchivo resultado;
    std::ostringstream mensajes;
    AvisosConsola avisos(mensajes);
    try {
        try {
            resultado.estado = Formatear(archivo, modo, config, avisos, resultado.salida);
        } catch (const std::bad_alloc&) {
            throw Fallo(numero_fallo::kMemoriaInsuficiente,
                        "Memoria insuficiente para formatear el archivo " + archivo.ruta);
        }
    } catch (const Fallo& fallo) {
        avisos.MostrarError(kLugar, "", fallo);
        resultado.estado = Estado::Fallido;
        resultado.salida.clear();
    }
    resultado.mensajes = mensajes.str();
    return resultado;
}

}  // namespace sangrix::cli
