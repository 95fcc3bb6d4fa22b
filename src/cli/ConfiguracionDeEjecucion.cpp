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

FuenteConfig LeerArchivo(const QString& ruta) {
    return Leer(QFileInfo(ruta).absoluteFilePath(), [&] { return LeerArchivoConfig(ruta); });
}

FuenteConfig LeerDelUsuario() {
    const AlmacenConfig almacen;
    return Leer(almacen.Archivo(), [&] { return LeerFuente(almacen); });
}

FuenteConfig DeLosAnchos(const Opciones& opciones) {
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
        encima_.push_back(LeerArchivo(Ruta(*opciones.archivoConfig)));
    }
    encima_.push_back(DeLosAnchos(opciones));
    if (opciones.lineaVacia) {
        encima_.push_back({QStringLiteral("--blank-line"),
                           {{QString::fromUtf8(config::kClaveLineaVacia),
                             QString::fromStdString(*opciones.lineaVacia)}}});
    }
    // The sources above are checked now, even when no file is formatted;
    // a .sangrix.ini only with the files it rules.
    AplicarFuentes(Fuentes({}));
}

std::vector<FuenteConfig> ConfiguracionDeEjecucion::Fuentes(const QString& delProyecto) const {
    std::vector<FuenteConfig> fuentes{usuario_};
    if (!delProyecto.isEmpty()) {
        fuentes.push_back(LeerArchivo(delProyecto));
    }
    fuentes.insert(fuentes.end(), encima_.begin(), encima_.end());
    return fuentes;
}

const ConfigAplicada& ConfiguracionDeEjecucion::Para(const std::string& ruta) {
    const QFileInfo info(Ruta(ruta));
    const QString carpeta = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const QString delProyecto = delProyecto_.Buscar(carpeta);
    if (const auto aplicada = aplicadas_.find(delProyecto); aplicada != aplicadas_.end()) {
        return aplicada->second;
    }
    return aplicadas_.emplace(delProyecto, AplicarFuentes(Fuentes(delProyecto))).first->second;
}

ConfigAplicada ConfiguracionDeEjecucion::SinProyecto() const {
    return AplicarFuentes(Fuentes({}));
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
