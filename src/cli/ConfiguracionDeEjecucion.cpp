#include "ConfiguracionDeEjecucion.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "LineaDeError.h"
#include "errors/Fallo.h"
#include "errors/RutaDelSistema.h"
#include "settings/AlmacenConfig.h"

namespace sangrix::cli {

namespace {

QString Ruta(const std::string& ruta) {
    return RutaDeTexto(ruta);
}

// A store in a file that is not there reads as all defaults, which would hide
// a mistyped name behind settings the user did not choose.
void ComprobarArchivo(const std::string& ruta) {
    const QFileInfo info(Ruta(ruta));
    const std::string inicio = "No se pudo leer la configuración del archivo " + ruta;
    if (!info.exists()) {
        throw Fallo(numero_fallo::kArchivoNoEncontrado, inicio + ": el archivo no existe");
    }
    if (info.isDir()) {
        throw Fallo(numero_fallo::kErrorAccesoRuta,
                    inicio + ": la ruta es una carpeta, no un archivo");
    }
}

// A source that cannot be read is told as "RUTA: motivo".
template <typename F>
FuenteConfig Leer(const QString& nombre, F&& leer) {
    try {
        FuenteConfig fuente = leer();
        fuente.nombre = nombre;
        return fuente;
    } catch (const Fallo& fallo) {
        throw Fallo(fallo.Numero(), LineaDeError(RutaDelSistema(nombre), fallo.Descripcion()));
    }
}

// Named by its full path, as the store names it in its own failures.
FuenteConfig LeerArchivoConfig(const QString& ruta) {
    const QString completa = QFileInfo(ruta).absoluteFilePath();
    return Leer(completa, [&] {
        ComprobarArchivo(RutaDelSistema(completa));
        return LeerFuente(AlmacenConfig(completa));
    });
}

FuenteConfig LeerDelUsuario() {
    const AlmacenConfig almacen;
    return Leer(almacen.Archivo(), [&] { return LeerFuente(almacen); });
}

FuenteConfig DeLasOpciones(const Opciones& opciones) {
    FuenteConfig fuente{QStringLiteral("--widths"), {}};
    for (const AnchoElegido& ancho : opciones.anchos) {
        fuente.textos[QString::fromStdString(ancho.clave)] = QString::fromStdString(ancho.valor);
    }
    return fuente;
}

}  // namespace

ConfiguracionDeEjecucion::ConfiguracionDeEjecucion(const Opciones& opciones)
    : usuario_(LeerDelUsuario()) {
    if (opciones.archivoConfig) {
        encima_.push_back(LeerArchivoConfig(Ruta(*opciones.archivoConfig)));
    }
    encima_.push_back(DeLasOpciones(opciones));
    if (opciones.lineaVacia) {
        encima_.push_back({QStringLiteral("--blank-line"),
                           {{QString::fromUtf8(config::kClaveLineaVacia),
                             *opciones.lineaVacia ? QStringLiteral("1") : QStringLiteral("0")}}});
    }
    // The sources above are checked now, even when no file is formatted.
    Para(".");
}

const ConfigAplicada& ConfiguracionDeEjecucion::Para(const std::string& ruta) {
    const QFileInfo info(Ruta(ruta));
    const QString carpeta = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const QString delProyecto = delProyecto_.Buscar(carpeta);
    if (const auto aplicada = aplicadas_.find(delProyecto); aplicada != aplicadas_.end()) {
        return aplicada->second;
    }
    std::vector<FuenteConfig> fuentes{usuario_};
    if (!delProyecto.isEmpty()) {
        fuentes.push_back(LeerArchivoConfig(delProyecto));
    }
    fuentes.insert(fuentes.end(), encima_.begin(), encima_.end());
    return aplicadas_.emplace(delProyecto, AplicarFuentes(fuentes)).first->second;
}

std::string DescribirConfiguracion(const ConfigAplicada& aplicada) {
    std::string lineas;
    const auto linea = [&](const char* clave, std::int32_t valor, const QString& origen) {
        lineas += std::string(clave) + "=" + std::to_string(valor) + "\t(" +
                  RutaDelSistema(origen) + ")\n";
    };
    for (std::size_t i = 0; i < config::kAnchos.size(); ++i) {
        linea(config::kAnchos[i].clave, aplicada.config.*config::kAnchos[i].campo,
              aplicada.origenes[i]);
    }
    linea(config::kClaveLineaVacia, aplicada.config.LineaVacia ? 1 : 0,
          aplicada.origenes[config::kNumeroAnchos]);
    return lineas;
}

}  // namespace sangrix::cli
