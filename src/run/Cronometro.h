#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "errors/Reloj.h"

namespace sangrix {

// The clock of the formatting run, kept for the program's whole life.
class Cronometro {
  public:
    explicit Cronometro(Reloj reloj = RelojDelSistema);

    // true: starts the clock at the current second and gives empty text.
    // false: the time since the clock was last started, as TextoTranscurrido.
    QString operator()(bool iniciar);

    const QDateTime& TiempoInicio() const { return tiempoInicio_; }

  private:
    Reloj reloj_;
    QDateTime tiempoInicio_;
};

// Hours, minutes and seconds of `segundos` as "hh:mm:ss", each with at least
// two digits; hours do not wrap at 24. A negative count (the clock was set
// back) stays in the seconds with its sign: -5 reads "00:00:-05".
QString TextoTranscurrido(std::int32_t segundos);

}  // namespace sangrix
