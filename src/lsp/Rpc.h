#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <string>

namespace sangrix::lsp {

// The error codes of JSON-RPC and of the protocol.
namespace codigo {
inline constexpr int kErrorDeSintaxis = -32700;      // ParseError
inline constexpr int kPeticionNoValida = -32600;     // InvalidRequest
inline constexpr int kMetodoDesconocido = -32601;    // MethodNotFound
inline constexpr int kParametrosNoValidos = -32602;  // InvalidParams
inline constexpr int kErrorInterno = -32603;         // InternalError
inline constexpr int kServidorSinIniciar = -32002;   // ServerNotInitialized
inline constexpr int kPeticionFallida = -32803;      // RequestFailed
}  // namespace codigo

// An error to answer a request with.
struct ErrorRpc {
    int codigo;
    QString mensaje;
};

inline QJsonObject Respuesta(const QJsonValue& id, const QJsonValue& resultado) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", resultado}};
}

inline QJsonObject RespuestaDeError(const QJsonValue& id, const ErrorRpc& error) {
    return {{"jsonrpc", "2.0"},
            {"id", id},
            {"error", QJsonObject{{"code", error.codigo}, {"message", error.mensaje}}}};
}

// A result already written as JSON text.
struct JsonEscrito {
    std::string json;
};

// The JSON text of the answer to `id` whose result is `resultado`.
inline QByteArray RespuestaEscrita(const QJsonValue& id, const JsonEscrito& resultado) {
    const QByteArray identificador = QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact);
    QByteArray respuesta;
    respuesta.reserve(static_cast<qsizetype>(resultado.json.size()) + identificador.size() + 40);
    respuesta += R"({"jsonrpc":"2.0","id":)";
    respuesta += QByteArrayView(identificador).sliced(1, identificador.size() - 2);
    respuesta += R"(,"result":)";
    respuesta +=
        QByteArrayView(resultado.json.data(), static_cast<qsizetype>(resultado.json.size()));
    respuesta += '}';
    return respuesta;
}

inline QJsonObject Notificacion(const QString& metodo, const QJsonValue& parametros) {
    return {{"jsonrpc", "2.0"}, {"method", metodo}, {"params", parametros}};
}

}  // namespace sangrix::lsp
