#include "ConfigEnCapas.h"

#include <QFile>
#include <QFileInfo>

#include "ClavesDelIni.h"
#include "FalloDeValor.h"
#include "LeerEntero.h"
#include "errors/CitarNombre.h"
#include "errors/RutaAbsoluta.h"
#include "errors/RutaDelSistema.h"

namespace sangrix {

namespace {

// How a message names where a text came from: the source, and its line
// when it is a file's.
std::string Donde(const FuenteConfig& fuente, const QString& clave) {
    std::string donde = CitarNombre(RutaParaMostrar(fuente.nombre));
    if (const auto linea = fuente.lineas.find(clave); linea != fuente.lineas.end()) {
        donde += ":" + std::to_string(linea->second);
    }
    return donde;
}

[[noreturn]] void Rechazar(const FuenteConfig& fuente, const QString& clave, const QString& texto,
                           const std::string& motivo) {
    throw Fallo(numero_fallo::kTiposNoCoinciden, Donde(fuente, clave) + ": el valor de \"" +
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

bool LeerInterruptor(const FuenteConfig& fuente, const QString& clave, const QString& texto) {
    const EnteroLeido leido = LeerEntero(texto.toStdString());
    if (leido.lectura != Lectura::Entero) {
        Rechazar(fuente, clave, texto, "no es un número entero");
    }
    return leido.valor == 1;
}

// Sets the field of `entrada` from `texto`, checked by the entry's type.
void Aplicar(const config::Entrada& entrada, const FuenteConfig& fuente, const QString& texto,
             ConfigIndentacion& config) {
    const QString clave = QString::fromUtf8(entrada.clave);
    switch (entrada.tipo) {
        case config::TipoEntrada::Ancho:
            config.*entrada.ancho = LeerAncho(fuente, clave, texto);
            break;
        case config::TipoEntrada::Interruptor:
            config.*entrada.interruptor = LeerInterruptor(fuente, clave, texto);
            break;
        case config::TipoEntrada::AnchoOpcional: {
            // Empty: the width of the block it goes with.
            std::optional<std::int32_t>& campo = config.*entrada.opcional;
            campo.reset();
            if (!texto.trimmed().isEmpty()) {
                campo.emplace(LeerAncho(fuente, clave, texto));
            }
            break;
        }
    }
}

}  // namespace

FuenteConfig LeerFuente(const AlmacenConfig& almacen) {
    if (const std::optional<Fallo> fallo = almacen.FalloDeLectura()) {
        throw *fallo;
    }
    FuenteConfig fuente{almacen.Archivo(), {}, {}};
    for (const config::Entrada& entrada : config::kEntradas) {
        const QString clave = QString::fromUtf8(entrada.clave);
        if (const std::optional<QString> texto = almacen.Leer(clave)) {
            fuente.textos[clave] = *texto;
        }
    }
    return fuente;
}

FuenteConfig LeerArchivoConfig(const QString& ruta, const ConfiarEnAjena& confianza) {
    const QString completa = RutaAbsoluta(ruta);
    const std::string nombre = CitarNombre(RutaParaMostrar(completa));
    if (!QFileInfo(ruta).exists()) {
        throw Fallo(
            numero_fallo::kArchivoNoEncontrado,
            "No se pudo leer la configuración del archivo " + nombre + ": el archivo no existe");
    }
    // Read without waiting, and only when it is a regular file: its bytes,
    // once read, are what its keys are checked in.
    const AlmacenConfig almacen(completa);
    const std::optional<QByteArray>& bytes = almacen.BytesLeidos();
    if (!bytes) {
        throw *almacen.FalloDeLectura();
    }
    if (confianza) {
        ComprobarQueEsPropia(almacen, completa, confianza);
    }
    const std::vector<ClaveDelIni> claves = LeerClavesDelIni(*bytes, nombre);
    if (const std::optional<Fallo> fallo = almacen.FalloDeLectura()) {
        throw *fallo;
    }
    FuenteConfig fuente{completa, {}, {}};
    for (const ClaveDelIni& leida : claves) {
        const QString clave = QString::fromUtf8(leida.entrada->clave);
        fuente.textos[clave] = almacen.LeerEn(leida.ruta).value_or(QString());
        fuente.lineas[clave] = leida.linea;
    }
    return fuente;
}

ConfigAplicada AplicarFuentes(const std::vector<FuenteConfig>& fuentes) {
    ConfigAplicada aplicada;
    aplicada.origenes.fill(QString::fromUtf8(kOrigenPredeterminado));
    for (const FuenteConfig& fuente : fuentes) {
        for (const config::Entrada& entrada : config::kEntradas) {
            const auto texto = fuente.textos.find(QString::fromUtf8(entrada.clave));
            if (texto != fuente.textos.end()) {
                Aplicar(entrada, fuente, texto->second, aplicada.config);
                aplicada.origenes[config::IndiceDe(entrada)] = fuente.nombre;
            }
        }
    }
    return aplicada;
}

}  // namespace sangrix
