#include "Cronometro.h"

#include <limits>
#include <utility>

namespace sangrix {

namespace {

QDateTime AlSegundo(QDateTime momento) {
    return momento.addMSecs(-momento.time().msec());
}

std::int32_t Acotar(qint64 segundos) {
    constexpr qint64 kMinimo = std::numeric_limits<std::int32_t>::min();
    constexpr qint64 kMaximo = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(segundos < kMinimo   ? kMinimo
                                     : segundos > kMaximo ? kMaximo
                                                          : segundos);
}

// At least two digits; a negative number keeps its sign in front of them.
QString DosDigitos(std::int32_t numero) {
    const qint64 valor = numero;
    const QString digitos = QString::number(valor < 0 ? -valor : valor);
    return (valor < 0 ? QStringLiteral("-") : QString()) + digitos.rightJustified(2, u'0');
}

}  // namespace

Cronometro::Cronometro(Reloj reloj) : reloj_(reloj ? std::move(reloj) : Reloj(RelojDelSistema)) {}

QString Cronometro::operator()(bool iniciar) {
    if (iniciar) {
        tiempoInicio_ = AlSegundo(reloj_());
        return QString();
    }
    return TextoTranscurrido(Acotar(tiempoInicio_.secsTo(AlSegundo(reloj_()))));
}

QString TextoTranscurrido(std::int32_t segundos) {
    const std::int32_t horas = segundos >= 3600 ? segundos / 3600 : 0;
    const std::int32_t resto = segundos - horas * 3600;
    const std::int32_t minutos = resto >= 60 ? resto / 60 : 0;
    const std::int32_t segs = resto - minutos * 60;
    return DosDigitos(horas) + u':' + DosDigitos(minutos) + u':' + DosDigitos(segs);
}

}  // namespace sangrix
