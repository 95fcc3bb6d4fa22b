#include "CargarConfiguracionDeEjecucion.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "errors/Fallo.h"
#include "settings/AlmacenConfig.h"
#include "settings/CargarConfiguracion.h"
#include "settings/ComprobarAnchos.h"

namespace sangrix::cli {

namespace {

// A store in a file that is not there reads as all defaults, which would hide
// a mistyped name behind settings the user did not choose.
void ComprobarArchivo(const std::string& ruta) {
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(ruta)));
    const std::string inicio = "No se pudo leer la configuración del archivo " + ruta;
    if (!info.exists()) {
        throw Fallo(numero_fallo::kArchivoNoEncontrado, inicio + ": el archivo no existe");
    }
    if (info.isDir()) {
        throw Fallo(numero_fallo::kErrorAccesoRuta,
                    inicio + ": la ruta es una carpeta, no un archivo");
    }
}

ConfigIndentacion CargarDelAlmacen(const Opciones& opciones) {
    if (!opciones.archivoConfig) {
        return CargarConfiguracion(AlmacenConfig());
    }
    ComprobarArchivo(*opciones.archivoConfig);
    const AlmacenConfig almacen(
        QFile::decodeName(QByteArray::fromStdString(*opciones.archivoConfig)));
    return CargarConfiguracion(almacen);
}

}  // namespace

ConfigIndentacion CargarConfiguracionDeEjecucion(const Opciones& opciones) {
    ConfigIndentacion config = CargarDelAlmacen(opciones);
    for (const AnchoElegido& ancho : opciones.anchos) {
        config.*ancho.campo = ancho.valor;
    }
    if (opciones.lineaVacia) {
        config.LineaVacia = *opciones.lineaVacia;
    }
    ComprobarAnchos(config);
    return config;
}

}  // namespace sangrix::cli
