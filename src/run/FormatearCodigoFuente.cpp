#include "FormatearCodigoFuente.h"

#include "Aplicacion.h"
#include "FormatearObjetos.h"
#include "HabilitarControles.h"
#include "errors/Fallo.h"
#include "settings/CargarConfiguracion.h"

namespace sangrix {

namespace {

Mensaje Confirmacion(int marcados) {
    Mensaje caja;
    caja.texto = QStringLiteral("Se va a formatear ") + QString::number(marcados) +
                 QStringLiteral(" archivo(s).") + QStringLiteral("\r\n") +
                 QStringLiteral("Antes debería sacar una copia de seguridad. ") +
                 QStringLiteral("¿Desea continuar?");
    caja.titulo = QString::fromUtf8(aplicacion::kTitulo);
    caja.icono = IconoMensaje::Pregunta;
    caja.botones = BotonesMensaje::SiNo;
    caja.predeterminado = 1;  // No
    return caja;
}

// Widths the user did not choose must not reach the files: a stored value
// that cannot be read is reported and the run does not start.
bool CargarConfiguracionDe(VentanaFormateo& ventana, const AbrirAlmacen& abrirAlmacen) {
    try {
        const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
        ventana.Config() = CargarConfiguracion(*almacen);
        return true;
    } catch (const Fallo& fallo) {
        ventana.MostrarError("frmMain - CargarConfiguracion()", "", fallo);
        return false;
    }
}

}  // namespace

void FormatearCodigoFuente(VentanaFormateo& ventana, Interaccion& interaccion,
                           Cronometro& cronometro, const AbrirAlmacen& abrirAlmacen,
                           const FormatearUnArchivo& formatear) {
    const int marcados = ventana.NumeroDeMarcados();
    if (interaccion.MostrarMensaje(Confirmacion(marcados)) != RespuestaMensaje::Si) {
        return;
    }
    ventana.TiempoTranscurrido() = cronometro(true);
    if (!CargarConfiguracionDe(ventana, abrirAlmacen)) {
        return;
    }
    HabilitarControles(false, ventana, interaccion);
    ventana.SetLog("Empezando formateo");
    FormatearObjetos(ventana, formatear);
    ventana.SetLog("Terminó el formateo");
    HabilitarControles(true, ventana, interaccion);
    ventana.TiempoTranscurrido() = cronometro(false);
    ventana.SetLog("Tiempo: " + ventana.TiempoTranscurrido().toStdString());
}

}  // namespace sangrix
