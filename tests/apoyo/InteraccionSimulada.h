#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "errors/Interaccion.h"

namespace sangrix::prueba {

// Stands in for the person: answers message boxes and the file dialog from
// queues filled by the test, and keeps what was shown.
class InteraccionSimulada : public Interaccion {
  public:
    RespuestaMensaje MostrarMensaje(const Mensaje& mensaje) override {
        mensajes.push_back(mensaje);
        punteroAlMostrar.push_back(punteroOcupado);
        if (respuestas.empty()) {
            return mensaje.botones == BotonesMensaje::SiNo ? RespuestaMensaje::No
                                                           : RespuestaMensaje::Aceptar;
        }
        const RespuestaMensaje r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

    std::optional<QString> ElegirArchivo(const DialogoAbrir& dialogo) override {
        dialogos.push_back(dialogo);
        if (archivos.empty()) {
            return std::nullopt;
        }
        const std::optional<QString> r = archivos.front();
        archivos.pop_front();
        return r;
    }

    void SetPunteroOcupado(bool ocupado) override {
        punteroOcupado = ocupado;
        cambiosDePuntero.push_back(ocupado);
    }

    // Filled by the test.
    std::deque<RespuestaMensaje> respuestas;
    std::deque<std::optional<QString>> archivos;

    // Read by the test.
    std::vector<Mensaje> mensajes;
    std::vector<bool> punteroAlMostrar;
    std::vector<DialogoAbrir> dialogos;
    std::vector<bool> cambiosDePuntero;
    bool punteroOcupado = false;
};

}  // namespace sangrix::prueba
