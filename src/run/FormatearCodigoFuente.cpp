#include "FormatearCodigoFuente.h"

#include <QFileInfo>
#include <optional>

#include "Aplicacion.h"
#include "FormatearObjetos.h"
#include "HabilitarControles.h"
#include "errors/FalloActual.h"
#include "plataforma/Senales.h"
#include "settings/ConfigDelProyecto.h"
#include "settings/ConfigEnCapas.h"

namespace sangrix {

namespace {

Mensaje Confirmacion(std::size_t marcados) {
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

// The settings of the project's .sangrix.ini when it has one (whose path
// goes in `delProyecto`), else the user's: a team's file rules alone, so
// the window and sangrix-cli judge a file alike on every machine. Widths
// the user did not choose must not reach the files: a value that cannot be
// used is reported and the run does not start.
std::optional<ConfigIndentacion> CargarConfiguracionDe(VentanaFormateo& ventana,
                                                       const AbrirAlmacen& abrirAlmacen,
                                                       const QString& rutaProyecto,
                                                       QString& delProyecto) {
    try {
        if (!rutaProyecto.isEmpty()) {
            delProyecto = ConfigDelProyecto().Buscar(QFileInfo(rutaProyecto).absolutePath());
        }
        if (!delProyecto.isEmpty()) {
            return AplicarFuentes({LeerArchivoConfig(delProyecto)}).config;
        }
        const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
        return AplicarFuentes({LeerFuente(*almacen)}).config;
    } catch (...) {
        ventana.MostrarError(Lugar::CargarConfiguracion, "", FalloActual("leer la configuración"));
        return std::nullopt;
    }
}

}  // namespace

ResumenFormateo FormatearCodigoFuente(VentanaFormateo& ventana, Interaccion& interaccion,
                                      Cronometro& cronometro, const AbrirAlmacen& abrirAlmacen,
                                      const std::vector<ArchivoMarcado>& archivos,
                                      const Reescritura& como, const QString& rutaProyecto) {
    if (interaccion.MostrarMensaje(Confirmacion(archivos.size())) != RespuestaMensaje::Si) {
        return {};
    }
    cronometro(true);
    QString delProyecto;
    const std::optional<ConfigIndentacion> config =
        CargarConfiguracionDe(ventana, abrirAlmacen, rutaProyecto, delProyecto);
    if (!config) {
        return {};
    }
    const plataforma::InterrupcionesAtendidas interrupciones;
    HabilitarControles(false, ventana, interaccion);
    ventana.SetLog("Empezando formateo");
    if (!delProyecto.isEmpty()) {
        ventana.SetLog("Con la configuración del proyecto " + delProyecto.toStdString());
    }
    ResumenFormateo resumen = FormatearObjetos(ventana, archivos, *config, como);
    resumen.empezado = true;
    ventana.SetLog("Terminó el formateo");
    HabilitarControles(true, ventana, interaccion);
    resumen.tiempo = cronometro(false);
    ventana.SetLog("Tiempo: " + resumen.tiempo.toStdString());
    return resumen;
}

}  // namespace sangrix
