#include "Diagnosticos.h"

#include <QJsonObject>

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

}  // namespace sangrix::lsp
