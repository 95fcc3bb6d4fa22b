#include "ConfiguracionDeEjecucion.h"

#include <QFileInfo>

#include "LineaDeError.h"
#include "errors/CitarNombre.h"
#include "errors/Fallo.h"
#include "errors/RutaAbsoluta.h"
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
        throw Fallo(fallo.Numero(), LineaDeError(RutaParaMostrar(nombre), fallo.Descripcion()));
    }
}

FuenteConfig LeerArchivo(const QString& ruta, const ConfiarEnAjena& confianza = {}) {
    return Leer(RutaAbsoluta(ruta), [&] { return LeerArchivoConfig(ruta, confianza); });
}

FuenteConfig LeerDelUsuario() {
    const AlmacenConfig almacen;
    return Leer(almacen.Archivo(), [&] { return LeerFuente(almacen); });
}

// One source for each option that gave settings, named by it.
std::vector<FuenteConfig> DeLasOpciones(const Opciones& opciones) {
    std::vector<FuenteConfig> fuentes;
    for (const AjusteElegido& ajuste : opciones.ajustes) {
        const QString nombre = QString::fromStdString(ajuste.opcion);
        auto fuente = std::find_if(fuentes.begin(), fuentes.end(),
                                   [&](const FuenteConfig& f) { return f.nombre == nombre; });
        if (fuente == fuentes.end()) {
            fuente = fuentes.insert(fuentes.end(), FuenteConfig{nombre, {}, {}});
        }
        fuente->textos[QString::fromStdString(ajuste.clave)] = QString::fromStdString(ajuste.valor);
    }
    return fuentes;
}

}  // namespace

ConfiguracionDeEjecucion::ConfiguracionDeEjecucion(const Opciones& opciones)
    : aislada_(opciones.aislada), confiar_(opciones.confiar) {
    if (opciones.archivoConfig) {
        encima_.push_back(LeerArchivo(Ruta(*opciones.archivoConfig)));
    }
    for (FuenteConfig& fuente : DeLasOpciones(opciones)) {
        encima_.push_back(std::move(fuente));
    }
    // The sources above are checked now, even when no file is formatted;
    // a .sangrix.ini and the store only with the files they rule.
    AplicarFuentes(encima_);
}

// A bad value of the store's trust key is the store's own failure, told as
// such, not as one of the .sangrix.ini that asked for it.
FuenteConfig ConfiguracionDeEjecucion::LeerDelProyecto(const QString& delProyecto) {
    std::optional<Fallo> falloDelAlmacen;
    try {
        return LeerArchivo(delProyecto, [&] {
            try {
                return Confiar();
            } catch (const Fallo& fallo) {
                falloDelAlmacen = fallo;
                throw;
            }
        });
    } catch (const Fallo&) {
        if (falloDelAlmacen) {
            throw *falloDelAlmacen;
        }
        throw;
    }
}

bool ConfiguracionDeEjecucion::Confiar() {
    if (!confiaElUsuario_) {
        confiaElUsuario_ = confiar_ || ConfiaEnAjenas(AlmacenConfig());
    }
    return *confiaElUsuario_;
}

const FuenteConfig& ConfiguracionDeEjecucion::Usuario() {
    if (!usuario_) {
        usuario_ = LeerDelUsuario();
    }
    return *usuario_;
}

std::vector<FuenteConfig> ConfiguracionDeEjecucion::Fuentes(const QString& delProyecto) {
    std::vector<FuenteConfig> fuentes;
    if (!delProyecto.isEmpty()) {
        fuentes.push_back(LeerDelProyecto(delProyecto));
    } else if (!aislada_) {
        fuentes.push_back(Usuario());
    }
    fuentes.insert(fuentes.end(), encima_.begin(), encima_.end());
    return fuentes;
}

const ConfigAplicada& ConfiguracionDeEjecucion::Para(const std::string& ruta) {
    QString delProyecto;
    if (!aislada_) {
        const QFileInfo info(Ruta(ruta));
        const QString absoluta = RutaAbsoluta(Ruta(ruta));
        delProyecto = delProyecto_.Buscar(info.isDir() ? absoluta : QFileInfo(absoluta).path());
    }
    if (const auto aplicada = aplicadas_.find(delProyecto); aplicada != aplicadas_.end()) {
        return aplicada->second;
    }
    return aplicadas_.emplace(delProyecto, AplicarFuentes(Fuentes(delProyecto))).first->second;
}

ConfigAplicada ConfiguracionDeEjecucion::SinProyecto() {
    return AplicarFuentes(Fuentes({}));
}

std::string DescribirConfiguracion(const ConfigAplicada& aplicada) {
    std::string lineas = "[" + std::string(config::kSeccion) + "]\n";
    const ConfigIndentacion& valores = aplicada.config;
    const auto origen = [&](const config::Entrada& entrada) {
        return CitarNombre(RutaParaMostrar(aplicada.origenes[config::IndiceDe(entrada)]));
    };
    for (const config::Entrada& entrada : config::kEntradas) {
        std::int32_t valor = 0;
        std::string donde = origen(entrada);
        switch (entrada.tipo) {
            case config::TipoEntrada::Ancho:
                valor = valores.*entrada.ancho;
                break;
            case config::TipoEntrada::Interruptor:
                valor = valores.*entrada.interruptor ? 1 : 0;
                break;
            case config::TipoEntrada::AnchoOpcional:
                // The width in force; without one of its own, the If width's.
                valor = valores.AnchoDirectivas();
                if (!(valores.*entrada.opcional)) {
                    donde = "el ancho de If, " + origen(*config::BuscarEntrada("If"));
                }
                break;
        }
        lineas += std::string(entrada.clave) + "=" + std::to_string(valor) + " ; " + donde + "\n";
    }
    return lineas;
}

}  // namespace sangrix::cli
