#include "RutaAbsoluta.h"

#include <QDir>

#include "CitarNombre.h"
#include "FalloDeArchivo.h"
#include "RutaDelSistema.h"
#include "plataforma/Rutas.h"

namespace sangrix {

QString RutaAbsoluta(const QString& ruta) {
    const QString limpia = QDir::fromNativeSeparators(ruta);
    if (QDir::isAbsolutePath(limpia)) {
        return limpia;
    }
    std::string actual;
    if (const std::error_code error = plataforma::CarpetaActual(actual)) {
        throw Fallo(FalloDeArchivo(error, "", "").Numero(),
                    "No se puede seguir la ruta relativa " + CitarNombre(RutaParaMostrar(ruta)) +
                        ": no se puede nombrar la carpeta actual (" + MotivoDeArchivo(error) + ")");
    }
    const QString carpeta = QDir::fromNativeSeparators(RutaDeTexto(actual));
    return limpia.isEmpty() ? carpeta : carpeta + u'/' + limpia;
}

}  // namespace sangrix
