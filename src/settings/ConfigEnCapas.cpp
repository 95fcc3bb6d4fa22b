#include "ConfigEnCapas.h"

#include <QFile>
#include <QFileInfo>

#include "FalloDeValor.h"
#include "LeerEntero.h"
#include "errors/RutaAbsoluta.h"
#include "errors/RutaDelSistema.h"

namespace sangrix {

namespace {

constexpr std::size_t kLineaVacia = config::kNumeroAnchos;

[[noreturn]] void Rechazar(const FuenteConfig& fuente, const QString& clave, const QString& texto,
                           const std::string& motivo) {
    throw Fallo(numero_fallo::kTiposNoCoinciden, fuente.nombre.toStdString() + ": el valor de \"" +
                                                     clave.toStdString() + "\" " + motivo + ": \"" +
                                                     Cita(texto).toStdString() + "\"");
}

std::int32_t LeerAncho(const FuenteConfig& fuente, const QString& clave, const QString& texto) {
    const EnteroLeido leido = LeerEntero(texto.toStdString());
    if (leido.lectura != Lectura::Entero || leido.valor < 0 || leido.valor > kAnchoMaximo) {
        Rechazar(fuente, clave, texto,
                 "no es un ancho de 0 a " + std::to_string(kAnchoMaximo) + " espacios");
    }
    return leido.valor;
}

bool LeerLineaVacia(const FuenteConfig& fuente, const QString& clave, const QString& texto) {
    const EnteroLeido leido = LeerEntero(texto.toStdString());
    if (leido.lectura != Lectura::Entero) {
        Rechazar(fuente, clave, texto, "no es un número entero");
    }
    return leido.valor == 1;
}

}  // namespace

FuenteConfig LeerFuente(const AlmacenConfig& almacen) {
    if (const std::optional<Fallo> fallo = almacen.FalloDeLectura()) {
        throw *fallo;
    }
    FuenteConfig fuente{almacen.Archivo(), {}};
    for (const config::EntradaAncho& ancho : config::kAnchos) {
        const QString clave = QString::fromUtf8(ancho.clave);
        if (const std::optional<QString> texto = almacen.Leer(clave)) {
            fuente.textos[clave] = *texto;
        }
    }
    const QString clave = QString::fromUtf8(config::kClaveLineaVacia);
    if (const std::optional<QString> texto = almacen.Leer(clave)) {
        fuente.textos[clave] = *texto;
    }
    return fuente;
}

FuenteConfig LeerArchivoConfig(const QString& ruta, Confianza confianza) {
    const QFileInfo info(ruta);
    const QString completa = RutaAbsoluta(ruta);
    if (!info.exists()) {
        throw Fallo(numero_fallo::kArchivoNoEncontrado,
                    "No se pudo leer la configuración del "
                    "archivo " +
                        RutaDelSistema(completa) + ": el archivo no existe");
    }
    const AlmacenConfig almacen(completa);
    FuenteConfig fuente = LeerFuente(almacen);
    if (confianza == Confianza::SoloPropia) {
        ComprobarQueEsPropia(almacen, completa);
    }
    fuente.nombre = completa;
    return fuente;
}

ConfigAplicada AplicarFuentes(const std::vector<FuenteConfig>& fuentes) {
    ConfigAplicada aplicada;
    aplicada.origenes.fill(QString::fromUtf8(kOrigenPredeterminado));
    for (const FuenteConfig& fuente : fuentes) {
        for (std::size_t i = 0; i < config::kAnchos.size(); ++i) {
            const QString clave = QString::fromUtf8(config::kAnchos[i].clave);
            if (const auto texto = fuente.textos.find(clave); texto != fuente.textos.end()) {
                aplicada.config.*config::kAnchos[i].campo = LeerAncho(fuente, clave, texto->second);
                aplicada.origenes[i] = fuente.nombre;
            }
        }
        const QString clave = QString::fromUtf8(config::kClaveLineaVacia);
        if (const auto texto = fuente.textos.find(clave); texto != fuente.textos.end()) {
            aplicada.config.LineaVacia = LeerLineaVacia(fuente, clave, texto->second);
            aplicada.origenes[kLineaVacia] = fuente.nombre;
        }
    }
    return aplicada;
}

}  // namespace sangrix
