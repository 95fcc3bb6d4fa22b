#include "DeshacerFormateo.h"

#include <QFile>

#include "EsTexto.h"
#include "EscribirSobreLeido.h"
#include "LeerArchivo.h"
#include "errors/FalloActual.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"

namespace sangrix {

namespace {

enum class Vuelta { Repuesto, ComoAntes };

Fallo Dejado(const std::string& ruta, const std::string& porQue) {
    return Fallo(numero_fallo::kLlamadaNoValida,
                 "No se restauró el archivo " + RutaNativa(ruta) + ": " + porQue);
}

// The old bytes as they were kept, checked against their digest.
std::string LeerCopia(const FormateoGuardado::Archivo& archivo, const std::string& ruta) {
    QFile copia(archivo.copia);
    if (!copia.open(QIODevice::ReadOnly)) {
        throw Dejado(ruta, "no se puede leer su copia " + RutaParaMostrar(archivo.copia));
    }
    const QByteArray bytes = copia.readAll();
    std::string antes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (ResumenDeBytes({antes}) != archivo.antes) {
        throw Dejado(ruta, "su copia " + RutaParaMostrar(archivo.copia) + " está dañada");
    }
    return antes;
}

Vuelta Reponer(const FormateoGuardado::Archivo& archivo,
               const plataforma::LlamadasDeReemplazo& llamadas) {
    const std::string ruta = archivo.ruta.toStdString();
    const ArchivoLeido leido = AbrirYLeer(ruta, kTamanoMaximoTexto);
    const QByteArray ahora = ResumenDeBytes({leido.contenido});
    if (ahora == archivo.antes) {
        return Vuelta::ComoAntes;
    }
    if (ahora != archivo.despues) {
        throw Dejado(ruta, "cambió después del formateo");
    }
    const std::string antes = LeerCopia(archivo, ruta);
    if (const std::error_code error = EscribirSobreLeido(ruta, leido, {antes}, llamadas)) {
        throw FalloDeArchivo(error, "restaurar", ruta);
    }
    return Vuelta::Repuesto;
}

}  // namespace

ResumenDeshacer DeshacerFormateo(const FormateoGuardado& formateo, Avisos& avisos,
                                 const plataforma::LlamadasDeReemplazo& llamadas) {
    ResumenDeshacer resumen;
    for (const FormateoGuardado::Archivo& archivo : formateo.archivos) {
        const std::string ruta = archivo.ruta.toStdString();
        try {
            switch (Reponer(archivo, llamadas)) {
                case Vuelta::Repuesto:
                    ++resumen.repuestos;
                    avisos.SetLog("Restaurado el archivo " + RutaNativa(ruta));
                    break;
                case Vuelta::ComoAntes:
                    ++resumen.comoAntes;
                    avisos.SetLog("El archivo " + RutaNativa(ruta) +
                                  " ya estaba como antes del formateo");
                    break;
            }
        } catch (...) {
            ++resumen.dejados;
            avisos.SetLog(FalloActual("restaurar el archivo " + ruta).Descripcion());
        }
    }
    return resumen;
}

std::string TextoResumenDeshacer(const ResumenDeshacer& resumen) {
    return "Restaurados " + std::to_string(resumen.repuestos) + ", ya como antes " +
           std::to_string(resumen.comoAntes) + ", sin restaurar " + std::to_string(resumen.dejados);
}

}  // namespace sangrix
