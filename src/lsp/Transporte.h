#pragma once

#include <QJsonObject>
#include <QString>
#include <istream>
#include <ostream>

namespace sangrix::lsp {

// One message as it comes from the client: its headers, then as many bytes
// of JSON as its Content-Length says.
struct Entrada {
    enum class Tipo {
        Mensaje,   // a JSON object, in `mensaje`
        Ilegible,  // answered with `codigo` and `motivo`, and the session goes on
        Fin,       // the stream has ended
    };
    Tipo tipo = Tipo::Fin;
    QJsonObject mensaje;
    int codigo = 0;
    QString motivo;
};

// The longest message taken: ten times a module of the largest size real
// projects hold, far more than a client sends of one.
inline constexpr long long kLargoMaximoMensaje = 1LL << 30;

// Reads the next message. A header block without a usable Content-Length,
// a body that is no JSON or a JSON text that is no object is Ilegible; the
// next read starts after it. A header line holding other bytes before a
// Content-Length (what is left of a body shorter than its header said) still
// gives the length, so that a wrong length costs one message.
Entrada LeerMensaje(std::istream& entrada);

// Writes the JSON text of one message with its Content-Length header, and
// flushes it.
void EscribirMensaje(std::ostream& salida, const QByteArray& cuerpo);
void EscribirMensaje(std::ostream& salida, const QJsonObject& mensaje);

}  // namespace sangrix::lsp
