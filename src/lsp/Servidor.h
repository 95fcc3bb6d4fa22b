#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <variant>

#include "Documentos.h"
#include "Formatear.h"
#include "FuenteDeConfiguracion.h"
#include "Posiciones.h"
#include "Rpc.h"
#include "Transporte.h"

namespace sangrix::lsp {

using Reloj = std::chrono::steady_clock;

// How long diagnostics wait after a change for the next one: while the user
// types, the document is judged once a pause comes.
inline constexpr std::chrono::milliseconds kEsperaDeAvisos{300};

// The language server's state and its answers, one message at a time: the
// session's phase, the open documents and the diagnostics waiting to go out.
// Each request is answered from the document's text and the settings for its
// path, as sangrix-cli formats a file. Writes nothing itself: what it sends
// goes to `enviar`.
class Servidor {
  public:
    // `enviar` takes the JSON text of each message.
    Servidor(FuenteDeConfiguracion& fuente, std::function<void(const QByteArray&)> enviar,
             std::chrono::milliseconds espera = kEsperaDeAvisos);

    // Handles one message from the client. False once the session is over:
    // after exit, or when the client's stream has ended.
    bool Atender(const Entrada& entrada, Reloj::time_point ahora);

    // When the first diagnostics waiting are due.
    std::optional<Reloj::time_point> ProximoAviso() const;

    // Publishes the diagnostics due at `ahora`.
    void Avisar(Reloj::time_point ahora);

    // 0 once the client asked for shutdown before exit, else 1.
    int EstadoDeSalida() const { return fase_ == Fase::Cerrando ? 0 : 1; }

  private:
    enum class Fase { SinIniciar, Iniciado, Cerrando };
    using Resultado = std::variant<QJsonValue, JsonEscrito, ErrorRpc>;

    void AtenderMensaje(const QJsonObject& mensaje, Reloj::time_point ahora);
    Resultado Responder(const QString& metodo, const QJsonObject& parametros);
    void Notar(const QString& metodo, const QJsonObject& parametros, Reloj::time_point ahora);

    Resultado Iniciar(const QJsonObject& parametros);
    Resultado FormatearDocumento(const QJsonObject& parametros);
    Resultado FormatearUnRango(const QJsonObject& parametros);
    Resultado FormatearAlTeclear(const QJsonObject& parametros);
    Resultado Editar(
        const Documento& documento,
        const std::function<Formateo(const QString&, const ConfigIndentacion&)>& formatear);

    void Abrir(const QJsonObject& parametros, Reloj::time_point ahora);
    void Cambiar(const QJsonObject& parametros, Reloj::time_point ahora);
    void Cerrar(const QJsonObject& parametros);
    void VigilarConfiguracion();
    void AvisarLuego(const QString& uri, Reloj::time_point cuando);
    void Enviar(const QJsonObject& mensaje);
    void Publicar(const QString& uri, const QJsonArray& diagnosticos);
    void Anotar(const QString& texto);

    // The open document `parametros` names and that Sangrix formats, or
    // why there is none to answer for: null for a document of another kind.
    std::variant<const Documento*, Resultado> DocumentoDe(const QJsonObject& parametros);
    std::optional<QString> RutaDe(const QString& uri) const;

    FuenteDeConfiguracion& fuente_;
    std::function<void(const QByteArray&)> enviar_;
    std::chrono::milliseconds espera_;
    Fase fase_ = Fase::SinIniciar;
    bool terminado_ = false;
    Codificacion codificacion_ = Codificacion::Utf16;
    bool conInformacionRelacionada_ = false;
    bool vigilancia_ = false;         // the client registers file watchers when asked
    std::optional<QString> carpeta_;  // the first workspace folder, for a document with no path
    Documentos documentos_;
    std::map<QString, Reloj::time_point> avisos_;  // by URI, when they are due
};

}  // namespace sangrix::lsp
