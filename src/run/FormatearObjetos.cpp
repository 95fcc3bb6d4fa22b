#include "FormatearObjetos.h"

#include <QFileInfo>

#include "AvanzarProgreso.h"
#include "EscribirArchivo.h"
#include "errors/Fallo.h"

namespace sangrix {

namespace {

constexpr const char* kLugar = "frmMain - FormatearObjetos()";
constexpr const char* kMensaje = "Hubo un error al intentar formatear el archivo:\r\n";

}  // namespace

void FormatearObjetos(VentanaFormateo& ventana, const FormatearUnArchivo& formatear) {
    QString ruta;  // the entry being processed, for the message
    try {
        ventana.SetValorProgreso(0);
        const int numero = ventana.NumeroDeArchivos();
        for (int i = 0; i < numero; ++i) {
            if (!ventana.ArchivoMarcado(i)) {
                continue;
            }
            ruta = ventana.TextoArchivo(i);
            AvanzarProgreso(ventana);
            ventana.SetLog("Formateando archivo " + ruta.toStdString());
            ventana.Refrescar();

            const ArchivoFormateado formateado =
                formatear(ruta.toStdString(), ventana.Config(), ventana, ventana.ArchivoNoValido());
            // A file removed since the listing is not created again.
            if (QFileInfo::exists(ruta) && !ventana.ArchivoNoValido()) {
                EscribirArchivo(ruta, formateado.texto, formateado.salto);
            }
        }
        ventana.SetValorProgreso(0);
    } catch (const Fallo& fallo) {
        ventana.MostrarError(kLugar, kMensaje + ruta.toStdString(), fallo);
    }
}

}  // namespace sangrix
