#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// GoogleTest shows JSON as its text.
inline void PrintTo(const QJsonObject& objeto, std::ostream* os) {
    *os << QJsonDocument(objeto).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonArray& lista, std::ostream* os) {
    *os << QJsonDocument(lista).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonValue& valor, std::ostream* os) {
    *os << QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact).toStdString();
}

namespace sangrix::prueba {

// A small client of the language server protocol, as an editor is one: it
// frames what it sends with Content-Length, reads the server's messages as
// they come, matches each answer to its request and keeps the notifications
// that came in between. The bytes go through whatever the test connects:
// the streams of a server on a thread, or a program's.
class ClienteLsp {
  public:
    using Reloj = std::chrono::steady_clock;
    using Escribir = std::function<void(const QByteArray&)>;
    // Bytes from the server, waiting until `hasta` at most: empty when none
    // came by then, or the stream has ended.
    using Leer = std::function<QByteArray(Reloj::time_point hasta)>;

    static constexpr std::chrono::seconds kPaciencia{20};

    ClienteLsp(Escribir escribir, Leer leer)
        : escribir_(std::move(escribir)), leer_(std::move(leer)) {}

    void EnviarCrudo(const QByteArray& bytes) { escribir_(bytes); }

    void Enviar(const QJsonObject& mensaje) {
        const QByteArray cuerpo = QJsonDocument(mensaje).toJson(QJsonDocument::Compact);
        EnviarCrudo("Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
    }

    void Notificar(const QString& metodo, const QJsonObject& parametros = {}) {
        Enviar({{"jsonrpc", "2.0"}, {"method", metodo}, {"params", parametros}});
    }

    // Sends a request and gives its whole answer.
    QJsonObject Pedir(const QString& metodo, const QJsonObject& parametros = {}) {
        const int id = ++ultimoId_;
        Enviar({{"jsonrpc", "2.0"}, {"id", id}, {"method", metodo}, {"params", parametros}});
        return Respuesta(id);
    }

    // The answer to the request `id`; the notifications read on the way are
    // kept.
    QJsonObject Respuesta(const QJsonValue& id) {
        const Reloj::time_point hasta = Reloj::now() + kPaciencia;
        while (const std::optional<QJsonObject> mensaje = Recibir(hasta)) {
            if (!mensaje->contains(QLatin1String("method")) && mensaje->value("id") == id) {
                return *mensaje;
            }
            notificaciones_.push_back(*mensaje);
        }
        ADD_FAILURE() << "no answer to request " << id.toVariant().toString().toStdString();
        return {};
    }

    // The next message whose method is `metodo` (for diagnostics, of the
    // document `uri`), among those kept first; none when none comes within
    // `espera`.
    std::optional<QJsonObject> Esperar(const QString& metodo, const QString& uri = {},
                                       std::chrono::milliseconds espera = kPaciencia) {
        const auto es = [&](const QJsonObject& m) {
            return m.value("method").toString() == metodo &&
                   (uri.isEmpty() || m.value("params")["uri"].toString() == uri);
        };
        for (auto m = notificaciones_.begin(); m != notificaciones_.end(); ++m) {
            if (es(*m)) {
                const QJsonObject encontrada = *m;
                notificaciones_.erase(m);
                return encontrada;
            }
        }
        const Reloj::time_point hasta = Reloj::now() + espera;
        while (const std::optional<QJsonObject> mensaje = Recibir(hasta)) {
            if (es(*mensaje)) {
                return mensaje;
            }
            notificaciones_.push_back(*mensaje);
        }
        return std::nullopt;
    }

    // The diagnostics the server publishes next for `uri`.
    QJsonArray Diagnosticos(const QString& uri) {
        const std::optional<QJsonObject> aviso =
            Esperar(QStringLiteral("textDocument/publishDiagnostics"), uri);
        if (!aviso) {
            ADD_FAILURE() << "no diagnostics for " << uri.toStdString();
            return {};
        }
        return aviso->value("params")["diagnostics"].toArray();
    }

    // The next message, whatever it is; none when the stream ends or
    // nothing comes by `hasta`.
    std::optional<QJsonObject> Recibir(Reloj::time_point hasta) {
        for (;;) {
            if (std::optional<QJsonObject> mensaje = Separar()) {
                return mensaje;
            }
            const QByteArray llegado = leer_(hasta);
            if (llegado.isEmpty()) {
                return std::nullopt;
            }
            pendiente_ += llegado;
        }
    }

    const std::deque<QJsonObject>& Notificaciones() const { return notificaciones_; }

  private:
    std::optional<QJsonObject> Separar() {
        const qsizetype fin = pendiente_.indexOf("\r\n\r\n");
        if (fin < 0) {
            return std::nullopt;
        }
        const QByteArray cabecera = pendiente_.left(fin);
        const qsizetype dos = cabecera.indexOf(':');
        const qsizetype largo = cabecera.mid(dos + 1).trimmed().toLongLong();
        if (!cabecera.startsWith("Content-Length:") || pendiente_.size() < fin + 4 + largo) {
            return std::nullopt;
        }
        const QJsonDocument documento = QJsonDocument::fromJson(pendiente_.mid(fin + 4, largo));
        pendiente_.remove(0, fin + 4 + largo);
        EXPECT_TRUE(documento.isObject());
        return documento.object();
    }

    Escribir escribir_;
    Leer leer_;
    QByteArray pendiente_;
    std::deque<QJsonObject> notificaciones_;
    int ultimoId_ = 0;
};

// The parameters that name a document.
inline QJsonObject DelDocumento(const QString& uri) {
    return {{"textDocument", QJsonObject{{"uri", uri}}}};
}

inline QJsonObject Posicion(int linea, int caracter) {
    return {{"line", linea}, {"character", caracter}};
}

inline QJsonObject Rango(int linea, int caracter, int lineaFin, int caracterFin) {
    return {{"start", Posicion(linea, caracter)}, {"end", Posicion(lineaFin, caracterFin)}};
}

// `texto` with the protocol's text edits made, their positions counted in
// UTF-16 units: each edit's range refers to the text before any of them.
inline QString ConEdiciones(const QString& texto, const QJsonArray& ediciones) {
    std::vector<qsizetype> inicios{0};
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            ++i;
        }
        if (texto[i] == u'\n' || texto[i] == u'\r') {
            inicios.push_back(i + 1);
        }
    }
    const auto indice = [&](const QJsonValue& p) {
        const auto linea = static_cast<std::size_t>(p["line"].toInteger());
        return linea < inicios.size() ? inicios[linea] + p["character"].toInteger() : texto.size();
    };
    struct Hecha {
        qsizetype inicio, fin;
        QString nuevo;
    };
    std::vector<Hecha> hechas;
    for (const QJsonValue& e : ediciones) {
        hechas.push_back(
            {indice(e["range"]["start"]), indice(e["range"]["end"]), e["newText"].toString()});
    }
    std::stable_sort(hechas.begin(), hechas.end(),
                     [](const Hecha& a, const Hecha& b) { return a.inicio > b.inicio; });
    QString resultado = texto;
    for (const Hecha& h : hechas) {
        resultado.replace(h.inicio, h.fin - h.inicio, h.nuevo);
    }
    return resultado;
}

}  // namespace sangrix::prueba
