#include "CargarConfiguracion.h"

#include "ComprobarAnchos.h"
#include "EntradasConfig.h"
#include "FalloDeValor.h"
#include "LeerEntero.h"

namespace sangrix {

namespace {

std::int32_t LeerNumero(const AlmacenConfig& almacen, const char* clave,
                        const char* predeterminado) {
    const QString nombre = QString::fromUtf8(clave);
    const QString texto = almacen.Leer(nombre).value_or(QString::fromUtf8(predeterminado));
    const EnteroLeido leido = LeerEntero(texto.toStdString());
    switch (leido.lectura) {
        case Lectura::Entero:
            break;
        case Lectura::NoEsEntero:
            throw FalloDeValor(nombre, texto, "no es un número entero");
        case Lectura::FueraDeRango:
            throw FalloDeValor(nombre, texto, "no cabe en un entero de 32 bits");
    }
    return leido.valor;
}

}  // namespace

ConfigIndentacion CargarConfiguracion(const AlmacenConfig& almacen) {
    // Settings the user did not choose must not reach the files.
    if (const std::optional<Fallo> fallo = almacen.FalloDeLectura()) {
        throw *fallo;
    }

    ConfigIndentacion config;
    for (const config::EntradaAncho& ancho : config::kAnchos) {
        config.*ancho.campo = LeerNumero(almacen, ancho.clave, config::kAnchoPredeterminado);
    }
    config.LineaVacia =
        LeerNumero(almacen, config::kClaveLineaVacia, config::kLineaVaciaPredeterminada) == 1;
    ComprobarAnchos(config);
    return config;
}

}  // namespace sangrix
