#include "FormatearCodigoFuente.h"

#include <QFileInfo>
#include "Aplicacion.h"
#include "FormatearObjetos.h"
#include "HabilitarControles.h"
#include "errors/Fallo.h"

#include "settings/CargarConfiguracion.h"
#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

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

// The user's settings, under those of the project's .sangrix.ini when it
// has one (whose path goes in `delProyecto`). Widths the user did not
// choose must not reach the files: a value that cannot be used is reported
// and the run does not start.
bool CargarConfiguracionDe(VentanaFormateo& ventana, const AbrirAlmacen& abrirAlmacen,
                           const QString& rutaProyecto, QString& delProyecto) {
    try {
        const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
        if (!rutaProyecto.isEmpty()) {
            delProyecto = ConfigDelProyecto().Buscar(QFileInfo(rutaProyecto).absolutePath());
        }
        if (delProyecto.isEmpty()) {
            ventana.Config() = CargarConfiguracion(*almacen);
        } else {
            ventana.Config() =
                AplicarFuentes({LeerFuente(*almacen), LeerFuente(AlmacenConfig(delProyecto))})
                    .config;
        }
        return true;
    } catch (const Fallo& fallo) {
        ventana.MostrarError("frmMain - CargarConfiguracion()", "", fallo);
        return false;
    }
}

}  // namespace

void FormatearCodigoFuente(VentanaFormateo& ventana, Interaccion& interaccion,
                           Cronometro& cronometro, const AbrirAlmacen& abrirAlmacen,
                           const FormatearUnArchivo& formatear, const QString& rutaProyecto) {
    const int marcados = ventana.NumeroDeMarcados();
    if (interaccion.MostrarMensaje(Confirmacion(marcados)) != RespuestaMensaje::Si) {
        return;
    }
    ventana.TiempoTranscurrido() = cronometro(true);
    QString delProyecto;
    if (!CargarConfiguracionDe(ventana, abrirAlmacen, rutaProyecto, delProyecto)) {
        return;
    }
    HabilitarControles(false, ventana, interaccion);
    ventana.SetLog("Empezando formateo");
    if (!delProyecto.isEmpty()) {
        ventana.SetLog("Con la configuración del proyecto " + delProyecto.toStdString());
    }
    FormatearObjetos(ventana, formatear);
    ventana.SetLog("Terminó el formateo");
    HabilitarControles(true, ventana, interaccion);
    ventana.TiempoTranscurrido() = cronometro(false);
    ventana.SetLog("Tiempo: " + ventana.TiempoTranscurrido().toStdString());
}

}  // namespace sangrix
