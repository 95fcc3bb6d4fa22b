#include "FormatearCodigoFuente.h"

#include <QFileInfo>
#include <optional>
#include <vector>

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

// The user's settings, under those of the project's .sangrix.ini when it
// has one (whose path goes in `delProyecto`). Widths the user did not
// choose must not reach the files: a value that cannot be used, or a
// .sangrix.ini that another user may have made and the store does not
// trust, is reported and the run does not start.
std::optional<ConfigIndentacion> CargarConfiguracionDe(VentanaFormateo& ventana,
                                                       const AbrirAlmacen& abrirAlmacen,
                                                       const QString& rutaProyecto,
                                                       QString& delProyecto) {
    try {
        const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen();
        if (!rutaProyecto.isEmpty()) {
            delProyecto = ConfigDelProyecto().Buscar(QFileInfo(rutaProyecto).path());
        }
        std::vector<FuenteConfig> fuentes{LeerFuente(*almacen)};
        if (!delProyecto.isEmpty()) {
            fuentes.push_back(LeerArchivoConfig(delProyecto, ConfiaEnAjenas(*almacen)
                                                                 ? Confianza::Cualquiera
                                                                 : Confianza::SoloPropia));
        }
        return AplicarFuentes(fuentes).config;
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
