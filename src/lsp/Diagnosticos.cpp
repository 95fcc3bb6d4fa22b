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

QJsonArray DiagnosticosDe(const std::vector<Problema>& problemas, const QString& uri,
                          const QString& texto, Codificacion codificacion,
                          bool conInformacionRelacionada) {
    const MapaDeLineas mapa(texto);
    QJsonArray diagnosticos;
    for (const Problema& problema : problemas) {
        QJsonObject diagnostico{{"range", Rango(mapa, problema.tramo, codificacion)},
                                {"severity", kGravedadError},
                                {"source", "sangrix"},
                                {"message", problema.mensaje}};
        if (problema.bloque && conInformacionRelacionada) {
            const QJsonObject donde{{"uri", uri},
                                    {"range", Rango(mapa, *problema.bloque, codificacion)}};
            diagnostico["relatedInformation"] = QJsonArray{
                QJsonObject{{"location", donde}, {"message", QStringLiteral("el bloque abierto")}}};
        }
        diagnosticos.append(diagnostico);
    }
    return diagnosticos;
}

}  // namespace sangrix::lsp
