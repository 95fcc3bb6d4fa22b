#include "FormatearCodigoFuente.h"

#include <QDateTime>
#include <optional>

#include "Aplicacion.h"
#include "ConfigDelFormateo.h"
#include "FormatearObjetos.h"
#include "HabilitarControles.h"
#include "errors/FalloActual.h"
#include "plataforma/Senales.h"

namespace sangrix {

namespace {

Mensaje Confirmacion(std::size_t marcados) {
    return PreguntaSiNo(QStringLiteral("Se va a formatear ") + QString::number(marcados) +
                            QStringLiteral(" archivo(s).") + QStringLiteral("\r\n") +
                            QStringLiteral("Antes debería sacar una copia de seguridad. ") +
                            QStringLiteral("¿Desea continuar?"),
                        QString::fromUtf8(aplicacion::kTitulo));
}

// A value that cannot be used, or a .sangrix.ini that another user may have
// made and the user's settings do not trust, is reported and the run does
// not start.
std::optional<ConfigIndentacion> CargarConfiguracionDe(VentanaFormateo& ventana,
                                                       const AbrirAlmacen& abrirAlmacen,
                                                       const QString& rutaProyecto,
                                                       QString& delProyecto) {
    try {
        return ConfigDelFormateo(abrirAlmacen, rutaProyecto, delProyecto);
    } catch (...) {
        ventana.MostrarError(Lugar::CargarConfiguracion, "", FalloActual("leer la configuración"));
        return std::nullopt;
    }
}

// Nothing is rewritten without its copy: a store that cannot be opened
// stops the run before any file is touched.
std::optional<std::unique_ptr<CopiasDelFormateo>> EmpezarCopias(VentanaFormateo& ventana,
                                                                AlmacenDeshacer* deshacer) {
    if (deshacer == nullptr) {
        return std::unique_ptr<CopiasDelFormateo>();
    }
    try {
        return deshacer->Empezar(QDateTime::currentDateTime());
    } catch (...) {
        ventana.MostrarError(Lugar::FormatearObjetos, "",
                             FalloActual("guardar las copias para deshacer"));
        return std::nullopt;
    }
}

}  // namespace

ResumenFormateo FormatearCodigoFuente(VentanaFormateo& ventana, Interaccion& interaccion,
                                      Cronometro& cronometro, const AbrirAlmacen& abrirAlmacen,
                                      const std::vector<ArchivoMarcado>& archivos,
                                      const Reescritura& como, const QString& rutaProyecto,
                                      AlmacenDeshacer* deshacer) {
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
    std::optional<std::unique_ptr<CopiasDelFormateo>> copias = EmpezarCopias(ventana, deshacer);
    if (!copias) {
        return {};
    }
    Reescritura conCopias = como;
    conCopias.resguardo = copias->get();
    const plataforma::InterrupcionesAtendidas interrupciones;
    HabilitarControles(false, ventana, interaccion);
    ventana.SetLog("Empezando formateo");
    if (!delProyecto.isEmpty()) {
        ventana.SetLog("Con la configuración del proyecto " + delProyecto.toStdString());
    }
    ResumenFormateo resumen = FormatearObjetos(ventana, archivos, *config, conCopias);
    resumen.empezado = true;
    ventana.SetLog("Terminó el formateo");
    if (*copias) {
        resumen.copias = (*copias)->Carpeta();
        deshacer->Recortar();
    }
    HabilitarControles(true, ventana, interaccion);
    resumen.tiempo = cronometro(false);
    ventana.SetLog("Tiempo: " + resumen.tiempo.toStdString());
    return resumen;
}

}  // namespace sangrix
