#include "Servidor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <algorithm>

#include "Aplicacion.h"
#include "Diagnosticos.h"
#include "EdicionesJson.h"
#include "Formatear.h"
#include "errors/Fallo.h"
#include "errors/FalloActual.h"
#include "project/TiposDeMiembro.h"

namespace sangrix::lsp {

namespace {

constexpr int kSincronizacionIncremental = 2;
constexpr int kMensajeDeError = 1;

QJsonObject Capacidades(Codificacion codificacion) {
    return {
        {"positionEncoding", NombreDe(codificacion)},
        {"textDocumentSync", QJsonObject{{"openClose", true},
                                         {"change", kSincronizacionIncremental},
                                         {"save", QJsonObject{{"includeText", false}}}}},
        {"documentFormattingProvider", true},
        {"documentRangeFormattingProvider", true},
        {"documentOnTypeFormattingProvider",
         QJsonObject{{"firstTriggerCharacter", "\n"},
                     {"moreTriggerCharacter", QJsonArray::fromStringList(TeclasDeCierre())}}},
    };
}

ErrorRpc ParametrosNoValidos(const QString& que) {
    return {codigo::kParametrosNoValidos, que};
}

bool EsId(const QJsonValue& id) {
    return id.isString() || (id.isDouble() && id.toDouble() == static_cast<double>(id.toInteger()));
}

// Of a document's URI: true when it names a member file, whatever its
// language, or no file at all (a buffer not saved yet).
bool EsDeSangrix(const QString& uri) {
    const QUrl url(uri);
    if (!url.isLocalFile()) {
        return true;
    }
    return EsMiembro(url.path().toStdString());
}

QString UriDe(const QJsonObject& parametros) {
    return parametros.value(QLatin1String("textDocument"))[QLatin1String("uri")].toString();
}

}  // namespace

Servidor::Servidor(FuenteDeConfiguracion& fuente, std::function<void(const QByteArray&)> enviar,
                   std::chrono::milliseconds espera)
    : fuente_(fuente), enviar_(std::move(enviar)), espera_(espera) {}

bool Servidor::Atender(const Entrada& entrada, Reloj::time_point ahora) {
    switch (entrada.tipo) {
        case Entrada::Tipo::Fin:
            return false;
        case Entrada::Tipo::Ilegible:
            Enviar(RespuestaDeError(QJsonValue::Null, {entrada.codigo, entrada.motivo}));
            return true;
        case Entrada::Tipo::Mensaje:
            AtenderMensaje(entrada.mensaje, ahora);
            return !terminado_;
    }
    return true;
}

// A request has a method and an id, a notification a method alone; what has
// an id and a result or an error answers a request of the server's own.
void Servidor::AtenderMensaje(const QJsonObject& mensaje, Reloj::time_point ahora) {
    const QJsonValue id = mensaje.value(QLatin1String("id"));
    const bool conId = mensaje.contains(QLatin1String("id"));
    const QJsonValue metodo = mensaje.value(QLatin1String("method"));
    const QJsonValue parametros = mensaje.value(QLatin1String("params"));
    const auto rechazar = [&](const QString& motivo) {
        Enviar(RespuestaDeError(conId && EsId(id) ? id : QJsonValue(QJsonValue::Null),
                                {codigo::kPeticionNoValida, motivo}));
    };
    if (mensaje.value(QLatin1String("jsonrpc")).toString() != QLatin1String("2.0")) {
        rechazar(QStringLiteral("falta \"jsonrpc\": \"2.0\""));
        return;
    }
    if (!mensaje.contains(QLatin1String("method"))) {
        if (!conId || !(mensaje.contains(QLatin1String("result")) ||
                        mensaje.contains(QLatin1String("error")))) {
            rechazar(
                QStringLiteral("el mensaje no es una petición, una notificación ni una "
                               "respuesta"));
        }
        return;
    }
    if (!metodo.isString() || (conId && !EsId(id))) {
        rechazar(QStringLiteral("\"method\" debe ser un texto e \"id\" un número o un texto"));
        return;
    }
    if (!parametros.isUndefined() && !parametros.isObject() && !parametros.isArray()) {
        if (conId) {
            Enviar(RespuestaDeError(
                id, ParametrosNoValidos(QStringLiteral("\"params\" debe ser un objeto"))));
        }
        return;
    }
    const QString nombre = metodo.toString();
    if (!conId) {
        try {
            Notar(nombre, parametros.toObject(), ahora);
        } catch (...) {
            Anotar(QString::fromStdString(
                FalloActual("atender " + nombre.toStdString()).Descripcion()));
        }
        return;
    }
    Resultado resultado;
    try {
        resultado = Responder(nombre, parametros.toObject());
    } catch (...) {
        resultado = ErrorRpc{
            codigo::kErrorInterno,
            QString::fromStdString(FalloActual("atender " + nombre.toStdString()).Descripcion())};
    }
    if (const ErrorRpc* error = std::get_if<ErrorRpc>(&resultado)) {
        Enviar(RespuestaDeError(id, *error));
    } else if (const JsonEscrito* escrito = std::get_if<JsonEscrito>(&resultado)) {
        enviar_(RespuestaEscrita(id, *escrito));
    } else {
        Enviar(Respuesta(id, std::get<QJsonValue>(resultado)));
    }
}

Servidor::Resultado Servidor::Responder(const QString& metodo, const QJsonObject& parametros) {
    if (metodo == QLatin1String("initialize")) {
        if (fase_ != Fase::SinIniciar) {
            return ErrorRpc{codigo::kPeticionNoValida, QStringLiteral("el servidor ya se inició")};
        }
        return Iniciar(parametros);
    }
    if (fase_ == Fase::SinIniciar) {
        return ErrorRpc{codigo::kServidorSinIniciar,
                        QStringLiteral("el servidor aún no se ha iniciado (initialize)")};
    }
    if (fase_ == Fase::Cerrando) {
        return ErrorRpc{codigo::kPeticionNoValida,
                        QStringLiteral("el servidor se está cerrando (shutdown)")};
    }
    if (metodo == QLatin1String("shutdown")) {
        fase_ = Fase::Cerrando;
        return QJsonValue(QJsonValue::Null);
    }
    if (metodo == QLatin1String("textDocument/formatting")) {
        return FormatearDocumento(parametros);
    }
    if (metodo == QLatin1String("textDocument/rangeFormatting")) {
        return FormatearUnRango(parametros);
    }
    if (metodo == QLatin1String("textDocument/onTypeFormatting")) {
        return FormatearAlTeclear(parametros);
    }
    return ErrorRpc{codigo::kMetodoDesconocido, QStringLiteral("método desconocido: ") + metodo};
}

// Before initialize only exit counts; notifications the server does not
// know are let pass, as the protocol asks.
void Servidor::Notar(const QString& metodo, const QJsonObject& parametros,
                     Reloj::time_point ahora) {
    if (metodo == QLatin1String("exit")) {
        terminado_ = true;
        return;
    }
    if (fase_ == Fase::SinIniciar) {
        return;
    }
    if (metodo == QLatin1String("initialized")) {
        VigilarConfiguracion();
    } else if (metodo == QLatin1String("textDocument/didOpen")) {
        Abrir(parametros, ahora);
    } else if (metodo == QLatin1String("textDocument/didChange")) {
        Cambiar(parametros, ahora);
    } else if (metodo == QLatin1String("textDocument/didClose")) {
        Cerrar(parametros);
    } else if (metodo == QLatin1String("textDocument/didSave")) {
        // The settings may have changed with it.
        AvisarLuego(UriDe(parametros), ahora);
    } else if (metodo == QLatin1String("workspace/didChangeWatchedFiles") ||
               metodo == QLatin1String("workspace/didChangeConfiguration")) {
        for (const QString& uri : documentos_.Uris()) {
            AvisarLuego(uri, ahora);
        }
    }
}

Servidor::Resultado Servidor::Iniciar(const QJsonObject& parametros) {
    const QJsonValue capacidades = parametros.value(QLatin1String("capabilities"));
    codificacion_ = ElegirCodificacion(
        capacidades[QLatin1String("general")][QLatin1String("positionEncodings")].toArray());
    const QJsonArray carpetas = parametros.value(QLatin1String("workspaceFolders")).toArray();
    QString raiz = parametros.value(QLatin1String("rootUri")).toString();
    if (!carpetas.isEmpty()) {
        raiz = carpetas.first()[QLatin1String("uri")].toString();
    }
    if (QUrl(raiz).isLocalFile()) {
        carpeta_ = QUrl(raiz).toLocalFile();
    } else if (parametros.value(QLatin1String("rootPath")).isString()) {
        carpeta_ = parametros.value(QLatin1String("rootPath")).toString();
    }
    conInformacionRelacionada_ =
        capacidades[QLatin1String("textDocument")][QLatin1String("publishDiagnostics")]
                   [QLatin1String("relatedInformation")]
                       .toBool();
    vigilancia_ = capacidades[QLatin1String("workspace")][QLatin1String("didChangeWatchedFiles")]
                             [QLatin1String("dynamicRegistration")]
                                 .toBool();
    fase_ = Fase::Iniciado;
    return QJsonObject{
        {"capabilities", Capacidades(codificacion_)},
        {"serverInfo", QJsonObject{{"name", "sangrix"}, {"version", aplicacion::kVersionTexto}}},
    };
}

// A client that watches files for its servers is asked to tell of every
// .sangrix.ini that changes, so that the open documents are judged again
// with the new settings before they change themselves. Its answer needs no
// handling.
void Servidor::VigilarConfiguracion() {
    if (!vigilancia_) {
        return;
    }
    const QJsonObject vigilantes{
        {"watchers", QJsonArray{QJsonObject{{"globPattern", "**/.sangrix.ini"}}}}};
    Enviar({{"jsonrpc", "2.0"},
            {"id", "sangrix/vigilar"},
            {"method", "client/registerCapability"},
            {"params",
             QJsonObject{{"registrations",
                          QJsonArray{QJsonObject{{"id", "sangrix/ini"},
                                                 {"method", "workspace/didChangeWatchedFiles"},
                                                 {"registerOptions", vigilantes}}}}}}});
}

std::optional<QString> Servidor::RutaDe(const QString& uri) const {
    const QUrl url(uri);
    if (url.isLocalFile()) {
        return url.toLocalFile();
    }
    return carpeta_;
}

std::variant<const Documento*, Servidor::Resultado> Servidor::DocumentoDe(
    const QJsonObject& parametros) {
    const QString uri = UriDe(parametros);
    if (uri.isEmpty()) {
        return Resultado(ParametrosNoValidos(QStringLiteral("falta textDocument.uri")));
    }
    const Documento* documento = documentos_.Buscar(uri);
    if (documento == nullptr) {
        return Resultado(
            ParametrosNoValidos(QStringLiteral("el documento no está abierto: ") + uri));
    }
    if (!EsDeSangrix(uri)) {
        return Resultado(QJsonValue(QJsonValue::Null));
    }
    return documento;
}

Servidor::Resultado Servidor::FormatearDocumento(const QJsonObject& parametros) {
    auto documento = DocumentoDe(parametros);
    if (Resultado* respuesta = std::get_if<Resultado>(&documento)) {
        return *respuesta;
    }
    return Editar(*std::get<const Documento*>(documento),
                  [](const QString& texto, const ConfigIndentacion& config) {
                      return Formatear(texto, config);
                  });
}

// The edits of `formatear` on the document with its settings. A document
// refused, or whose settings cannot be used, gets none, and its
// diagnostics at once.
Servidor::Resultado Servidor::Editar(
    const Documento& d,
    const std::function<Formateo(const QString&, const ConfigIndentacion&)>& formatear) {
    Formateo formateo;
    try {
        formateo = formatear(d.texto, fuente_.Para(RutaDe(d.uri)));
    } catch (const Fallo& fallo) {
        formateo.problemas.push_back({{}, QString::fromStdString(fallo.Descripcion())});
    }
    if (!formateo.problemas.empty()) {
        avisos_.erase(d.uri);
        Publicar(d.uri, DiagnosticosDe(formateo.problemas, d.uri, d.texto, codificacion_,
                                       conInformacionRelacionada_));
    }
    return JsonEscrito{EdicionesJson(formateo.cambios, d.texto, codificacion_)};
}

Servidor::Resultado Servidor::FormatearUnRango(const QJsonObject& parametros) {
    auto documento = DocumentoDe(parametros);
    if (Resultado* respuesta = std::get_if<Resultado>(&documento)) {
        return *respuesta;
    }
    const Documento& d = *std::get<const Documento*>(documento);
    const QJsonValue rango = parametros.value(QLatin1String("range"));
    const std::optional<Posicion> inicio = PosicionDeJson(rango[QLatin1String("start")]);
    const std::optional<Posicion> fin = PosicionDeJson(rango[QLatin1String("end")]);
    if (!inicio || !fin) {
        return ParametrosNoValidos(QStringLiteral("falta el rango o está mal formado"));
    }
    // A range that ends at the start of a line leaves that line out.
    const qsizetype ultima =
        fin->caracter == 0 && fin->linea > inicio->linea ? fin->linea - 1 : fin->linea;
    return Editar(d, [&](const QString& texto, const ConfigIndentacion& config) {
        return FormatearRango(texto, inicio->linea, ultima, config);
    });
}

Servidor::Resultado Servidor::FormatearAlTeclear(const QJsonObject& parametros) {
    auto documento = DocumentoDe(parametros);
    if (Resultado* respuesta = std::get_if<Resultado>(&documento)) {
        return *respuesta;
    }
    const Documento& d = *std::get<const Documento*>(documento);
    const std::optional<Posicion> posicion =
        PosicionDeJson(parametros.value(QLatin1String("position")));
    const QJsonValue tecla = parametros.value(QLatin1String("ch"));
    if (!posicion || !tecla.isString()) {
        return ParametrosNoValidos(QStringLiteral("falta la posición o el carácter tecleado"));
    }
    ConfigIndentacion config;
    try {
        config = fuente_.Para(RutaDe(d.uri));
    } catch (const Fallo&) {
        return QJsonArray();  // the diagnostics say why, once the typing pauses
    }
    const MapaDeLineas mapa(d.texto);
    return JsonEscrito{EdicionesJson(
        FormatearAlEscribir(d.texto, posicion->linea, mapa.Indice(*posicion, codificacion_),
                            tecla.toString(), config),
        d.texto, codificacion_)};
}

void Servidor::Abrir(const QJsonObject& parametros, Reloj::time_point ahora) {
    const QJsonValue documento = parametros.value(QLatin1String("textDocument"));
    const QString uri = documento[QLatin1String("uri")].toString();
    if (uri.isEmpty() || !documento[QLatin1String("text")].isString()) {
        Anotar(QStringLiteral("didOpen sin uri o sin text: no se abre ningún documento"));
        return;
    }
    documentos_.Abrir(uri, documento[QLatin1String("text")].toString(),
                      documento[QLatin1String("version")].toInteger());
    AvisarLuego(uri, ahora);
}

void Servidor::Cambiar(const QJsonObject& parametros, Reloj::time_point ahora) {
    const QString uri = UriDe(parametros);
    Documento* documento = documentos_.Buscar(uri);
    if (documento == nullptr) {
        Anotar(QStringLiteral("didChange de un documento que no está abierto: ") + uri);
        return;
    }
    if (const std::optional<QString> error = AplicarCambios(
            documento->texto, parametros.value(QLatin1String("contentChanges")).toArray(),
            codificacion_)) {
        Anotar(QStringLiteral("didChange de ") + uri + QStringLiteral(" con ") + *error);
    }
    documento->version =
        parametros.value(QLatin1String("textDocument"))[QLatin1String("version")].toInteger();
    AvisarLuego(uri, ahora + espera_);
}

// Its diagnostics go with it.
void Servidor::Cerrar(const QJsonObject& parametros) {
    const QString uri = UriDe(parametros);
    if (documentos_.Buscar(uri) == nullptr) {
        return;
    }
    documentos_.Cerrar(uri);
    avisos_.erase(uri);
    if (EsDeSangrix(uri)) {
        Publicar(uri, QJsonArray());
    }
}

void Servidor::AvisarLuego(const QString& uri, Reloj::time_point cuando) {
    if (documentos_.Buscar(uri) != nullptr && EsDeSangrix(uri)) {
        avisos_[uri] = cuando;
    }
}

std::optional<Reloj::time_point> Servidor::ProximoAviso() const {
    std::optional<Reloj::time_point> proximo;
    for (const auto& [uri, cuando] : avisos_) {
        proximo = proximo ? std::min(*proximo, cuando) : cuando;
    }
    return proximo;
}

void Servidor::Avisar(Reloj::time_point ahora) {
    for (auto aviso = avisos_.begin(); aviso != avisos_.end();) {
        if (aviso->second > ahora) {
            ++aviso;
            continue;
        }
        const QString uri = aviso->first;
        aviso = avisos_.erase(aviso);
        const Documento* documento = documentos_.Buscar(uri);
        std::vector<Problema> problemas;
        try {
            problemas = Dictaminar(documento->texto, fuente_.Para(RutaDe(uri))).problemas;
        } catch (const Fallo& fallo) {
            problemas.push_back({{}, QString::fromStdString(fallo.Descripcion())});
        } catch (...) {
            Anotar(
                QString::fromStdString(FalloActual("juzgar " + uri.toStdString()).Descripcion()));
            continue;
        }
        Publicar(uri, DiagnosticosDe(problemas, uri, documento->texto, codificacion_,
                                     conInformacionRelacionada_));
    }
}

void Servidor::Enviar(const QJsonObject& mensaje) {
    enviar_(QJsonDocument(mensaje).toJson(QJsonDocument::Compact));
}

void Servidor::Publicar(const QString& uri, const QJsonArray& diagnosticos) {
    QJsonObject parametros{{"uri", uri}, {"diagnostics", diagnosticos}};
    if (const Documento* documento = documentos_.Buscar(uri)) {
        parametros["version"] = documento->version;
    }
    Enviar(Notificacion(QStringLiteral("textDocument/publishDiagnostics"), parametros));
}

// What went wrong with a notification, which has no answer, goes to the
// client's log.
void Servidor::Anotar(const QString& texto) {
    Enviar(Notificacion(QStringLiteral("window/logMessage"),
                        QJsonObject{{"type", kMensajeDeError}, {"message", texto}}));
}

}  // namespace sangrix::lsp
