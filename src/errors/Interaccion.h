#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace sangrix {

enum class IconoMensaje { Critico, Exclamacion, Pregunta };
enum class BotonesMensaje { Aceptar, SiNo };
enum class RespuestaMensaje { Aceptar, Si, No };

// A modal message box: prompt, title, icon, buttons, and which button
// (0 first, 1 second) is the default.
struct Mensaje {
    QString texto;
    QString titulo;
    IconoMensaje icono = IconoMensaje::Critico;
    BotonesMensaje botones = BotonesMensaje::Aceptar;
    int predeterminado = 0;
};

// A question answered Yes or No, with No the default: what the program asks
// before it acts, so that a stray Enter does nothing.
inline Mensaje PreguntaSiNo(QString texto, QString titulo) {
    Mensaje pregunta;
    pregunta.texto = std::move(texto);
    pregunta.titulo = std::move(titulo);
    pregunta.icono = IconoMensaje::Pregunta;
    pregunta.botones = BotonesMensaje::SiNo;
    pregunta.predeterminado = 1;  // No
    return pregunta;
}

// The open-file dialog: title, one filter entry ("Proyecto VB (*.vbp)") and
// the file name it opens with.
struct DialogoAbrir {
    QString titulo;
    QString filtro;
    QString nombreArchivo;
};

// Everything that waits for a person: message boxes, the open-file dialog and
// the application-wide busy pointer. The window implements it with Qt's
// widgets; tests answer it themselves.
class Interaccion {
  public:
    virtual ~Interaccion() = default;

    virtual RespuestaMensaje MostrarMensaje(const Mensaje& mensaje) = 0;

    // The chosen file's path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> ElegirArchivo(const DialogoAbrir& dialogo) = 0;

    // A state, not a stack: false shows the default pointer however often
    // true was set before.
    virtual void SetPunteroOcupado(bool ocupado) = 0;
};

}  // namespace sangrix
