#include "Documentos.h"

#include <QJsonObject>

namespace sangrix::lsp {

void Documentos::Abrir(const QString& uri, const QString& texto, qint64 version) {
    documentos_[uri] = {uri, texto, version};
}

void Documentos::Cerrar(const QString& uri) {
    documentos_.erase(uri);
}

Documento* Documentos::Buscar(const QString& uri) {
    const auto documento = documentos_.find(uri);
    return documento == documentos_.end() ? nullptr : &documento->second;
}

std::vector<QString> Documentos::Uris() const {
    std::vector<QString> uris;
    for (const auto& [uri, documento] : documentos_) {
        uris.push_back(uri);
    }
    return uris;
}

std::optional<QString> AplicarCambios(QString& texto, const QJsonArray& cambios,
                                      Codificacion codificacion) {
    for (const QJsonValue& valor : cambios) {
        const QJsonObject cambio = valor.toObject();
        if (!cambio.value(QLatin1String("text")).isString()) {
            return QStringLiteral("un cambio sin \"text\"");
        }
        const QString nuevo = cambio.value(QLatin1String("text")).toString();
        if (!cambio.contains(QLatin1String("range"))) {
            texto = nuevo;
            continue;
        }
        const QJsonValue rango = cambio.value(QLatin1String("range"));
        const std::optional<Posicion> inicio = PosicionDeJson(rango[QLatin1String("start")]);
        const std::optional<Posicion> fin = PosicionDeJson(rango[QLatin1String("end")]);
        if (!inicio || !fin) {
            return QStringLiteral("un cambio con un rango mal formado");
        }
        const MapaDeLineas mapa(texto);
        const qsizetype desde = mapa.Indice(*inicio, codificacion);
        const qsizetype hasta = mapa.Indice(*fin, codificacion);
        if (hasta < desde) {
            return QStringLiteral("un cambio cuyo rango termina antes de empezar");
        }
        texto.replace(desde, hasta - desde, nuevo);
    }
    return std::nullopt;
}

}  // namespace sangrix::lsp
