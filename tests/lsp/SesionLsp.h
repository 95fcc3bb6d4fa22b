#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <streambuf>
#include <thread>

#include "apoyo/ClienteLsp.h"
#include "errors/Fallo.h"
#include "lsp/FuenteDeConfiguracion.h"
#include "lsp/Servir.h"

namespace sangrix::prueba {

// Bytes from one thread to another, as a pipe carries them: a read waits
// for bytes, or for the writer to close it.
class Tubo {
  public:
    void Escribir(const char* datos, std::size_t n) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            bytes_.insert(bytes_.end(), datos, datos + n);
        }
        hay_.notify_all();
    }

    void Cerrar() {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            cerrado_ = true;
        }
        hay_.notify_all();
    }

    // What there is, waiting until `hasta` (forever without it); empty at
    // the end.
    QByteArray Leer(std::optional<std::chrono::steady_clock::time_point> hasta) {
        std::unique_lock<std::mutex> cerrojo(mutex_);
        const auto listo = [&] { return !bytes_.empty() || cerrado_; };
        if (hasta) {
            hay_.wait_until(cerrojo, *hasta, listo);
        } else {
            hay_.wait(cerrojo, listo);
        }
        QByteArray leido(static_cast<qsizetype>(bytes_.size()), Qt::Uninitialized);
        std::copy(bytes_.begin(), bytes_.end(), leido.begin());
        bytes_.clear();
        return leido;
    }

  private:
    std::mutex mutex_;
    std::condition_variable hay_;
    std::deque<char> bytes_;
    bool cerrado_ = false;
};

// The reading end of a Tubo as a stream buffer, and the writing end.
class LecturaDeTubo : public std::streambuf {
  public:
    explicit LecturaDeTubo(Tubo& tubo) : tubo_(tubo) {}

  protected:
    int_type underflow() override {
        bloque_ = tubo_.Leer(std::nullopt);
        if (bloque_.isEmpty()) {
            return traits_type::eof();
        }
        setg(bloque_.data(), bloque_.data(), bloque_.data() + bloque_.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    Tubo& tubo_;
    QByteArray bloque_;
};

class EscrituraDeTubo : public std::streambuf {
  public:
    explicit EscrituraDeTubo(Tubo& tubo) : tubo_(tubo) {}

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char byte = traits_type::to_char_type(c);
            tubo_.Escribir(&byte, 1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* datos, std::streamsize n) override {
        tubo_.Escribir(datos, static_cast<std::size_t>(n));
        return n;
    }

  private:
    Tubo& tubo_;
};

// Settings that a test sets, and the paths the server asked them for.
class ConfigDePrueba : public lsp::FuenteDeConfiguracion {
  public:
    ConfigIndentacion Para(const std::optional<QString>& ruta) override {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        pedidas_.push_back(ruta);
        if (fallo_) {
            throw *fallo_;
        }
        return config_;
    }

    void Poner(const ConfigIndentacion& config) {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        config_ = config;
        fallo_.reset();
    }
    void Fallar(const Fallo& fallo) {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        fallo_ = fallo;
    }
    std::optional<QString> UltimaPedida() {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        return pedidas_.empty() ? std::nullopt : pedidas_.back();
    }

  private:
    std::mutex mutex_;
    ConfigIndentacion config_;
    std::optional<Fallo> fallo_;
    std::vector<std::optional<QString>> pedidas_;
};

// A server on a thread of its own, and a client on its streams.
class SesionLsp {
  public:
    explicit SesionLsp(std::chrono::milliseconds espera = std::chrono::milliseconds(40))
        : cliente(
              [this](const QByteArray& b) { haciaServidor_.Escribir(b.constData(), b.size()); },
              [this](ClienteLsp::Reloj::time_point hasta) { return desdeServidor_.Leer(hasta); }),
          servidor_([this, espera] {
              LecturaDeTubo lectura(haciaServidor_);
              EscrituraDeTubo escritura(desdeServidor_);
              std::istream entrada(&lectura);
              std::ostream salida(&escritura);
              estado_ = lsp::Servir(entrada, salida, config, espera);
              desdeServidor_.Cerrar();
          }) {}

    ~SesionLsp() { Terminar(); }

    // Closes the client's end and gives the server's exit status.
    int Terminar() {
        haciaServidor_.Cerrar();
        if (servidor_.joinable()) {
            servidor_.join();
        }
        return estado_;
    }

    // initialize, with these capabilities of the client, then initialized.
    QJsonObject Iniciar(const QJsonObject& parametros = {{"capabilities", QJsonObject{}}}) {
        const QJsonObject respuesta = cliente.Pedir(QStringLiteral("initialize"), parametros);
        cliente.Notificar(QStringLiteral("initialized"));
        return respuesta;
    }

    void Abrir(const QString& uri, const QString& texto, int version = 1) {
        cliente.Notificar(
            QStringLiteral("textDocument/didOpen"),
            {{"textDocument",
              QJsonObject{
                  {"uri", uri}, {"languageId", "vb"}, {"version", version}, {"text", texto}}}});
    }

    // The edits a formatting request gives, or its whole answer when it
    // gives no list.
    QJsonValue Formatear(const QString& uri) {
        return cliente
            .Pedir(QStringLiteral("textDocument/formatting"),
                   {{"textDocument", QJsonObject{{"uri", uri}}},
                    {"options", QJsonObject{{"tabSize", 8}, {"insertSpaces", false}}}})
            .value("result");
    }

    ConfigDePrueba config;

  private:
    Tubo haciaServidor_;
    Tubo desdeServidor_;
    int estado_ = -1;

  public:
    ClienteLsp cliente;

  private:
    std::thread servidor_;
};

}  // namespace sangrix::prueba
