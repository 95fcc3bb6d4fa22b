#include "Servir.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace sangrix::lsp {

namespace {

// The messages read and not yet handled.
class Cola {
  public:
    void Poner(Entrada entrada) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            entradas_.push_back(std::move(entrada));
        }
        hay_.notify_one();
    }

    // The next message, or none if `hasta` comes first.
    std::optional<Entrada> Tomar(std::optional<Reloj::time_point> hasta) {
        std::unique_lock<std::mutex> cerrojo(mutex_);
        const auto hayAlguna = [&] { return !entradas_.empty(); };
        if (hasta) {
            if (!hay_.wait_until(cerrojo, *hasta, hayAlguna)) {
                return std::nullopt;
            }
        } else {
            hay_.wait(cerrojo, hayAlguna);
        }
        Entrada entrada = std::move(entradas_.front());
        entradas_.pop_front();
        return entrada;
    }

  private:
    std::mutex mutex_;
    std::condition_variable hay_;
    std::deque<Entrada> entradas_;
};

bool EsSalida(const Entrada& entrada) {
    return entrada.tipo == Entrada::Tipo::Mensaje &&
           entrada.mensaje.value(QLatin1String("method")).toString() == QLatin1String("exit") &&
           !entrada.mensaje.contains(QLatin1String("id"));
}

}  // namespace

int Servir(std::istream& entrada, std::ostream& salida, FuenteDeConfiguracion& fuente,
           std::chrono::milliseconds espera) {
    Cola cola;
    // Reading stops at exit too: a client may keep its end open after it.
    // A failure in reading ends the session as the stream's end does.
    std::thread lector([&] {
        try {
            for (;;) {
                Entrada leida = LeerMensaje(entrada);
                const bool ultima = leida.tipo == Entrada::Tipo::Fin || EsSalida(leida);
                cola.Poner(std::move(leida));
                if (ultima) {
                    return;
                }
            }
        } catch (...) {
            cola.Poner(Entrada{});
        }
    });

    Servidor servidor(
        fuente, [&](const QByteArray& mensaje) { EscribirMensaje(salida, mensaje); }, espera);
    for (;;) {
        const std::optional<Reloj::time_point> aviso = servidor.ProximoAviso();
        if (aviso && *aviso <= Reloj::now()) {
            servidor.Avisar(Reloj::now());
            continue;
        }
        const std::optional<Entrada> siguiente = cola.Tomar(aviso);
        if (!siguiente) {
            continue;
        }
        if (!servidor.Atender(*siguiente, Reloj::now())) {
            break;
        }
    }
    lector.join();
    return servidor.EstadoDeSalida();
}

}  // namespace sangrix::lsp
