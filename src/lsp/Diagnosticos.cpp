#include "Diagnosticos.h"

#include <QJsonObject>

#include "BytesDelDocumento.h"

namespace sangrix::lsp {

namespace {

constexpr int kGravedadError = 1;

QJsonObject Rango(const MapaDeLineas& mapa, Tramo tramo, Codificacion codificacion) {
    return RangoJson(mapa.PosicionDe(tramo.inicio, codificacion),
                     mapa.PosicionDe(tramo.fin, codificacion));
}

}  // namespace

QJsonArray DiagnosticosDe(const std::vector<Problema>& problemas, const QString& texto,
                          Codificacion codificacion) {
    const MapaDeLineas mapa(texto);
    QJsonArray diagnosticos;
    for (const Problema& problema : problemas) {
        diagnosticos.append(QJsonObject{{"range", Rango(mapa, problema.tramo, codificacion)},
                                        {"severity", kGravedadError},
                                        {"source", "sangrix"},
                                        {"message", problema.mensaje}});
    }
    return diagnosticos;
}

QJsonArray EdicionesDe(const std::vector<Cambio>& cambios, const QString& texto,
                       Codificacion codificacion) {
    const MapaDeLineas mapa(texto);
    QJsonArray ediciones;
    for (const Cambio& cambio : cambios) {
        ediciones.append(QJsonObject{{"range", Rango(mapa,
                                                     {static_cast<qsizetype>(cambio.inicio),
                                                      static_cast<qsizetype>(cambio.fin)},
                                                     codificacion)},
                                     {"newText", TextoDe(cambio.nuevo)}});
    }
    return ediciones;
}

}  // namespace sangrix::lsp
