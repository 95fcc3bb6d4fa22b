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

// What the file holds after a run in place: itself when it is already
// formatted or refused, else the new text and its break.
std::string Escrito(std::string_view original, const TextoFormateado& formateado, Estado estado) {
    if (estado != Estado::PorFormatear) {
        return std::string(original);
    }
    return formateado.texto + std::string(TextoSalto(formateado.salto));
}

// Formats `original`: the verdict, and the engine's result in `formateado`.
Estado Juzgar(std::string_view original, const std::string& nombre, const ConfigIndentacion& config,
              TextoFormateado& formateado, Avisos& avisos) {
    formateado = FormatearTexto(original, config);
    const Veredicto& veredicto = formateado.veredicto;
    if (EsFallo(veredicto)) {
        throw FalloDelVeredicto(veredicto, nombre);
    }
    if (!Escribible(veredicto)) {
        avisos.SetLog(RechazoParaCompilador(veredicto, nombre));
        return Estado::NoCuadra;
    }
    if (EstaFormateado(original, formateado, config)) {
        return Estado::YaFormateado;
    }
    return Estado::PorFormatear;
}

Estado Formatear(const ArchivoPorFormatear& archivo, Modo modo, const ConfigIndentacion& config,
                 Avisos& avisos, std::string& salida) {
    const std::string original = LeerArchivo(archivo.ruta);
    TextoFormateado formateado;
    const Estado estado = Juzgar(original, archivo.ruta, config, formateado, avisos);
    if (estado != Estado::PorFormatear) {
        return estado;
    }
    switch (modo) {
        case Modo::Diferencias:
            salida =
                DiferenciaUnificada(original, Escrito(original, formateado, estado), archivo.ruta);
            return Estado::PorFormatear;
        case Modo::EnSitio:
            ComprobarQueSigue(archivo);
            EscribirArchivo(archivo.rutaQt, formateado.texto, formateado.salto);
            return Estado::Escrito;
        default:
            return Estado::PorFormatear;
    }
}

// Runs `formatear` as the guarded routine of one file: a failure becomes a
// message and the state Fallido.
template <typename F>
ResultadoArchivo Guardar(const std::string& nombre, F&& formatear) {
    ResultadoArchivo resultado;
    std::ostringstream mensajes;
    AvisosConsola avisos(mensajes, nombre);
    try {
        try {
            resultado.estado = formatear(avisos, resultado.salida);
        } catch (const std::bad_alloc&) {
            throw Fallo(numero_fallo::kMemoriaInsuficiente,
                        "Memoria insuficiente para formatear el archivo " + nombre);
        }
    } catch (const Fallo& fallo) {
        avisos.MostrarError(kLugar, "", fallo);
        resultado.estado = Estado::Fallido;
        resultado.salida.clear();
    }
    resultado.mensajes = mensajes.str();
    return resultado;
}

}  // namespace

ResultadoArchivo ProcesarArchivo(const ArchivoPorFormatear& archivo, Modo modo,
                                 const ConfigIndentacion& config) {
    return Guardar(archivo.ruta, [&](Avisos& avisos, std::string& salida) {
        return Formatear(archivo, modo, config, avisos, salida);
    });
}

ResultadoArchivo ProcesarTexto(std::string_view original, const std::string& nombre, Modo modo,
                               const ConfigIndentacion& config) {
    ResultadoArchivo resultado = Guardar(nombre, [&](Avisos& avisos, std::string& salida) {
        TextoFormateado formateado;
        const Estado estado = Juzgar(original, nombre, config, formateado, avisos);
        if (modo == Modo::Diferencias) {
            if (estado == Estado::PorFormatear) {
                salida =
                    DiferenciaUnificada(original, Escrito(original, formateado, estado), nombre);
            }
        } else if (modo != Modo::Comprobar) {
            salida = Escrito(original, formateado, estado);
        }
        return estado;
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
