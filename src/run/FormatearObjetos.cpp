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

// Counts one file; a failure to write it is logged with its reason and
// thrown, to end the loop.
void Anotar(const QString& ruta, ResultadoReescritura&& resultado, VentanaFormateo& ventana,
            ResumenFormateo& resumen) {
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
                ventana.SetLog(resultado.fallo->Descripcion());
                throw std::move(*resultado.fallo);
            }
            return;
    }
}

// How the log names an entry: its path, or for a member found nowhere what
// the project wrote.
QString Nombre(const ArchivoMarcado& archivo) {
    return archivo.noEncontrado.isEmpty() ? archivo.ruta : archivo.noEncontrado;
}

void FormatearNoEncontrado(const ArchivoMarcado& archivo, VentanaFormateo& ventana,
                           ResumenFormateo& resumen) {
    ++resumen.fallidos;
    const Fallo fallo(numero_fallo::kArchivoNoEncontrado, "No se pudo abrir el archivo " +
                                                              archivo.noEncontrado.toStdString() +
                                                              ": el archivo no existe");
    ventana.SetLog(fallo.Descripcion());
    ventana.MostrarError(Lugar::FormatearArchivo, "", fallo);
}

}  // namespace

ResumenFormateo FormatearObjetos(VentanaFormateo& ventana,
                                 const std::vector<ArchivoMarcado>& archivos,
                                 const ConfigIndentacion& config, const Reescritura& como) {
    ResumenFormateo resumen;
    QString ruta;               // the entry being processed, for the message
    std::size_t siguiente = 0;  // the first entry not reached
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
            if (ventana.DetencionPedida()) {
                resumen.detenido = true;
                ventana.SetLog("Formateo detenido: quedan archivos sin formatear");
                break;
            }
            ++siguiente;
            ruta = archivo.ruta;
            AvanzarProgreso(ventana, marcados);
            ventana.SetLog("Formateando archivo " + Nombre(archivo).toStdString());
            ventana.Refrescar();
            // An entry found nowhere has no path to read; the message names the member.
            if (!archivo.noEncontrado.isEmpty()) {
                FormatearNoEncontrado(archivo, ventana, resumen);
                continue;
            }
            Anotar(ruta, FormatearArchivo(ruta.toStdString(), config, ventana, como), ventana,
                   resumen);
        }
        if (plataforma::SenalRecibida() == 0 && !resumen.detenido) {
            ventana.SetValorProgreso(0);
        }
    } catch (...) {
        ventana.MostrarError(Lugar::FormatearObjetos, kMensaje + ruta.toStdString(),
                             FalloActual("formatear el archivo " + ruta.toStdString()));
    }
    for (std::size_t i = siguiente; i < archivos.size(); ++i) {
        resumen.noAlcanzados.push_back(Nombre(archivos[i]));
        ventana.SetLog("No se llegó al archivo " + resumen.noAlcanzados.back().toStdString());
    }
    // Read once the loop is over: a signal that came during the last file, or
    // before a failure ended the loop, ends the program all the same.
    resumen.senal = plataforma::SenalRecibida();
    return resumen;
}

}  // namespace sangrix
