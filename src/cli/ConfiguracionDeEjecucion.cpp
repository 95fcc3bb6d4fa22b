#include "ConfiguracionDeEjecucion.h"

#include <QDir>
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
    const QString rutaQt = Ruta(ruta);
    return AplicarEn(rutaQt, QFileInfo(rutaQt).isDir());
}

const ConfigAplicada& ConfiguracionDeEjecucion::AplicarEn(const QString& ruta, bool carpeta) {
    if (aislada_) {
        return Aplicar(QString());
    }
    const QString absoluta = RutaAbsoluta(ruta);
    return Aplicar(delProyecto_.Buscar(carpeta ? absoluta : QFileInfo(absoluta).path()));
}

const ConfigAplicada& ConfiguracionDeEjecucion::ParaArchivo(const QString& ruta, bool carpeta) {
    // By the folder's path as the file's path has it, up to its last
    // separator (which tells "C:/" from "C:"); a name alone lies in the
    // current folder, or in a drive's ("C:x.bas"). Two paths of the same
    // folder only cost a second look. Files come folder by folder, so the
    // last one is tried first.
    const QString conBarras = QDir::fromNativeSeparators(ruta);
    const qsizetype barra = carpeta ? conBarras.size() - 1 : conBarras.lastIndexOf(u'/');
    const bool conUnidad = conBarras.size() >= 2 && conBarras[1] == u':';
    const QStringView clave = barra >= 0  ? QStringView(conBarras).first(barra + 1)
                              : conUnidad ? QStringView(conBarras).first(2)
                                          : QStringView(u".");
    if (ultima_ != porCarpeta_.end() && clave == ultima_->first) {
        return Aplicada(ultima_->second);
    }
    auto vista = porCarpeta_.find(clave.toString());
    if (vista == porCarpeta_.end()) {
        try {
            vista = porCarpeta_.emplace(clave.toString(), &AplicarEn(ruta, carpeta)).first;
        } catch (const Fallo& fallo) {
            vista = porCarpeta_.emplace(clave.toString(), fallo).first;
        }
    }
    ultima_ = vista;
    return Aplicada(vista->second);
}

const ConfigAplicada& ConfiguracionDeEjecucion::Aplicada(const AplicadaOFallo& vista) {
    if (const Fallo* fallo = std::get_if<Fallo>(&vista)) {
        throw *fallo;
    }
    return *std::get<const ConfigAplicada*>(vista);
}

const ConfigAplicada& ConfiguracionDeEjecucion::Aplicar(const QString& delProyecto) {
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
