#include "FormatearObjetos.h"

#include "AvanzarProgreso.h"
#include "BorrarAbandonados.h"
#include "FormatearArchivo.h"
#include "errors/FalloActual.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Senales.h"

namespace sangrix {

namespace {

constexpr const char* kMensaje = "Hubo un error al intentar formatear el archivo:\r\n";

// Counts one file; a failure to write it is thrown, to end the loop.
void Anotar(const QString& ruta, ResultadoReescritura&& resultado, ResumenFormateo& resumen) {
    switch (resultado.desenlace) {
        case Desenlace::Escrito:
            ++resumen.escritos;
            return;
        case Desenlace::SinCambios:
        case Desenlace::PorFormatear:
            ++resumen.sinCambios;
            return;
        case Desenlace::Rechazado:
            resumen.rechazados.push_back({ruta, DescribirMotivo(resultado.veredicto)});
            return;
        case Desenlace::Desaparecido:
            ++resumen.fallidos;
            return;
        case Desenlace::Fallido:
            ++resumen.fallidos;
            if (resultado.alEscribir) {
                throw std::move(*resultado.fallo);
            }
            return;
    }
}

}  // namespace

ResumenFormateo FormatearObjetos(VentanaFormateo& ventana,
                                 const std::vector<ArchivoMarcado>& archivos,
                                 const ConfigIndentacion& config, const Reescritura& como) {
    ResumenFormateo resumen;
    QString ruta;  // the entry being processed, for the message
    try {
        if (como.escribir) {
            std::vector<std::string> rutas;
            for (const ArchivoMarcado& archivo : archivos) {
                if (!archivo.ruta.isEmpty()) {
                    rutas.push_back(RutaDelSistema(archivo.ruta));
                }
            }
            BorrarAbandonados(rutas);
        }
        ventana.SetValorProgreso(0);
        const int marcados = static_cast<int>(archivos.size());
        for (const ArchivoMarcado& archivo : archivos) {
            if (plataforma::SenalRecibida() != 0) {
                ventana.SetLog("Formateo interrumpido: quedan archivos sin formatear");
                break;
            }
            ruta = archivo.ruta;
            AvanzarProgreso(ventana, marcados);
            ventana.SetLog("Formateando archivo " + ruta.toStdString());
            ventana.Refrescar();
            // An empty entry has no path to read; the message names the member.
            if (!archivo.noEncontrado.isEmpty()) {
                ++resumen.fallidos;
                ventana.MostrarError(
                    Lugar::FormatearArchivo, "",
                    Fallo(numero_fallo::kArchivoNoEncontrado,
                          "No se pudo abrir el archivo " + archivo.noEncontrado.toStdString() +
                              ": el archivo no existe"));
                continue;
            }
            Anotar(ruta, FormatearArchivo(ruta.toStdString(), config, ventana, como), resumen);
        }
        if (plataforma::SenalRecibida() == 0) {
            ventana.SetValorProgreso(0);
        }
    } catch (...) {
        ventana.MostrarError(Lugar::FormatearObjetos, kMensaje + ruta.toStdString(),
                             FalloActual("formatear el archivo " + ruta.toStdString()));
    }
    // Read once the loop is over: a signal that came during the last file, or
    // before a failure ended the loop, ends the program all the same.
    resumen.senal = plataforma::SenalRecibida();
    return resumen;
}

}  // namespace sangrix
