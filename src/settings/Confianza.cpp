#include "Confianza.h"

#include <string>

#include "LeerEntero.h"
#include "errors/CitarNombre.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Duenos.h"

namespace sangrix {

void ComprobarQueEsPropia(const AlmacenConfig& almacen, const QString& ruta,
                          const ConfiarEnAjena& confiar) {
    const std::optional<plataforma::EstadoArchivo>& estado = almacen.EstadoLeido();
    if (!estado) {
        return;
    }
    std::string motivo;
    if (plataforma::EsDeOtroUsuario(*estado)) {
        motivo = "es de otro usuario (" + std::to_string(estado->dueno) + ")";
    } else if (plataforma::OtrosPuedenEscribir(*estado)) {
        motivo = "otros usuarios pueden escribir en él";
    } else {
        return;
    }
    if (confiar && confiar()) {
        return;
    }
    throw Fallo(numero_fallo::kPermisoDenegado,
                "No se aplica la configuración del archivo " + CitarNombre(RutaParaMostrar(ruta)) +
                    ": " + motivo + "; se aplica con --trust-settings, o con " + kClaveConfiar +
                    "=1 en la configuración del usuario");
}

bool ConfiaEnAjenas(const AlmacenConfig& almacen) {
    const QString clave = QString::fromUtf8(kClaveConfiar);
    const std::optional<QString> texto = almacen.Leer(clave);
    if (!texto) {
        return false;
    }
    const EnteroLeido leido = LeerEntero(texto->toStdString());
    if (leido.lectura != Lectura::Entero) {
        throw Fallo(numero_fallo::kTiposNoCoinciden,
                    CitarNombre(RutaParaMostrar(almacen.Archivo())) + ": el valor de \"" +
                        kClaveConfiar + "\" no es un número entero: \"" + texto->toStdString() +
                        "\"");
    }
    return leido.valor == 1;
}

}  // namespace sangrix
