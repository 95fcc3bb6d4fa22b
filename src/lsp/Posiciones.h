#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace sangrix::lsp {

// What the character of a position counts.
enum class Codificacion {
    Utf16,  // UTF-16 code units: the protocol's default
    Utf8,   // UTF-8 bytes
    Utf32,  // code points
};

// The first encoding in the client's list (positionEncodings, in the order it
// prefers them) that the server knows; UTF-16 when it names none.
Codificacion ElegirCodificacion(const QJsonArray& delCliente);

QString NombreDe(Codificacion codificacion);

struct Posicion {
    qsizetype linea = 0;
    qsizetype caracter = 0;

    friend bool operator==(const Posicion&, const Posicion&) = default;
};

// A position as the protocol writes it, and back; none when a field is
// missing or no whole number from 0 up.
QJsonObject JsonDe(Posicion posicion);
std::optional<Posicion> PosicionDeJson(const QJsonValue& valor);
QJsonObject RangoJson(Posicion inicio, Posicion fin);

// The lines of a text as the protocol counts them: each ends at CR LF, LF or
// CR; the text after the last break is one more line, even when empty.
// Holds where each line begins, in the text's UTF-16 units.
class MapaDeLineas {
  public:
    explicit MapaDeLineas(const QString& texto);

    qsizetype Lineas() const { return static_cast<qsizetype>(inicios_.size()); }
    qsizetype Inicio(qsizetype linea) const { return inicios_[static_cast<std::size_t>(linea)]; }
    // Where line `linea` ends, before its break.
    qsizetype Fin(qsizetype linea) const;

    // The place in the text of `posicion`: a character past the end of its
    // line is the line's end, a line past the last one the text's end.
    qsizetype Indice(Posicion posicion, Codificacion codificacion) const;
    // The position of the place `indice` in the text. With `desde`, a line
    // at or before the place, the search starts there: places taken in
    // order cost a step each.
    Posicion PosicionDe(qsizetype indice, Codificacion codificacion) const;
    Posicion PosicionDe(qsizetype indice, Codificacion codificacion, qsizetype desde) const;

  private:
    const QString& texto_;
    std::vector<qsizetype> inicios_;
};

}  // namespace sangrix::lsp
