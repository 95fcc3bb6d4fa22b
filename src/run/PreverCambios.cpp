#include "PreverCambios.h"

#include "FalloDelVeredicto.h"

namespace sangrix {

namespace {

TextosDelCambio Juzgar(const ArchivoMarcado& archivo, const ConfigIndentacion& config,
                       bool conservarTextos) {
    TextosDelCambio textos;
    textos.cambio.archivo = archivo;
    if (!archivo.noEncontrado.isEmpty()) {
        textos.cambio.motivo = "No se pudo abrir el archivo " + archivo.noEncontrado.toStdString() +
                               ": el archivo no existe";
        return textos;
    }
    Reescritura como;
    como.escribir = false;
    como.conservarTextos = conservarTextos;
    const std::string ruta = archivo.ruta.toStdString();
    ResultadoReescritura resultado = ReescribirArchivo(ruta, config, como);
    textos.cambio.desenlace = resultado.desenlace;
    if (resultado.desenlace == Desenlace::Rechazado) {
        textos.cambio.motivo = TextoDelRechazo(resultado.veredicto, ruta);
    } else if (resultado.fallo) {
        textos.cambio.motivo = resultado.fallo->Descripcion();
    }
    if (resultado.desenlace == Desenlace::PorFormatear) {
        textos.antes = std::move(resultado.original);
        // The write-back writes the engine's text as it is.
        textos.despues = std::move(resultado.formateado.texto);
    }
    return textos;
}

}  // namespace

std::vector<CambioPrevisto> PreverCambios(const std::vector<ArchivoMarcado>& archivos,
                                          const ConfigIndentacion& config,
                                          const std::function<void(std::size_t)>& avance) {
    std::vector<CambioPrevisto> cambios;
    cambios.reserve(archivos.size());
    for (const ArchivoMarcado& archivo : archivos) {
        cambios.push_back(Juzgar(archivo, config, false).cambio);
        if (avance) {
            avance(cambios.size());
        }
    }
    return cambios;
}

TextosDelCambio LeerCambio(const ArchivoMarcado& archivo, const ConfigIndentacion& config) {
    return Juzgar(archivo, config, true);
}

}  // namespace sangrix
