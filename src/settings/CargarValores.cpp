#include "CargarValores.h"

#include "FalloDeValor.h"
#include "LeerEntero.h"

namespace sangrix {

namespace {

bool EsEstadoDeCasilla(std::int32_t valor) {
    return valor == kCasillaVacia || valor == kCasillaMarcada || valor == kCasillaGris;
}

}  // namespace

ValoresLeidos CargarValores(const AlmacenConfig& almacen) {
    ValoresLeidos leidos;
    if (const std::optional<Fallo> fallo = almacen.FalloDeLectura()) {
        leidos.problemas.push_back({QString(), QString(), *fallo});
    }

    for (std::size_t caja = 0; caja < config::kNumeroAnchos; ++caja) {
        const config::Entrada& entrada = config::kEntradas[caja];
        leidos.valores.anchos[caja] = almacen.Leer(QString::fromUtf8(entrada.clave))
                                          .value_or(QString::fromUtf8(entrada.predeterminado));
    }

    const config::Entrada& lineaVacia = config::kEntradas[config::kIndiceLineaVacia];
    const QString clave = QString::fromUtf8(lineaVacia.clave);
    const QString texto =
        almacen.Leer(clave).value_or(QString::fromUtf8(lineaVacia.predeterminado));
    const EnteroLeido leido = LeerEntero(texto.toStdString());
    if (leido.lectura == Lectura::Entero && EsEstadoDeCasilla(leido.valor)) {
        leidos.valores.lineaVacia = leido.valor;
    } else {
        const char* motivo =
            leido.lectura == Lectura::NoEsEntero ? "no es un número entero" : "no es 0, 1 ni 2";
        leidos.problemas.push_back({clave, texto, FalloDeValor(clave, texto, motivo)});
        leidos.valores.lineaVacia = kCasillaMarcada;
    }
    return leidos;
}

}  // namespace sangrix
