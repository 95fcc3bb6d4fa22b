#include "EntradaLog.h"

#include "Aplicacion.h"

namespace sangrix {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString LineaEntrecomillada(const QString& texto) {
    return u'"' + texto + u'"' + kCrLf;
}

}  // namespace

QString MarcaDeTiempo(const QDateTime& momento) {
    const QDate fecha = momento.date();
    const QTime hora = momento.time();
    return QStringLiteral("%1/%2/%3 - %4:%5:%6")
        .arg(fecha.year())
        .arg(fecha.month())
        .arg(fecha.day())
        .arg(hora.hour())
        .arg(hora.minute())
        .arg(hora.second());
}

QString EntradaLog(const QString& marcaDeTiempo, const QString& lugar, const RegistroError& error) {
    QString entrada;
    entrada += LineaEntrecomillada(QStringLiteral("Fecha/Hora  : ") + marcaDeTiempo);
    entrada += LineaEntrecomillada(QStringLiteral("Projecto    : ") +
                                   QString::fromUtf8(aplicacion::kTitulo));
    entrada += LineaEntrecomillada(QStringLiteral("Proc./Func. : ") + lugar);
    entrada +=
        LineaEntrecomillada(QStringLiteral("Nro. Error  : ") + QString::number(error.numero));
    entrada += LineaEntrecomillada(QStringLiteral("Origen      : ") + error.origen);
    entrada += LineaEntrecomillada(QStringLiteral("Descripción : ") + error.descripcion);
    entrada += kCrLf;
    entrada += LineaEntrecomillada(QString(40, u'-'));
    entrada += kCrLf;
    return entrada;
}

}  // namespace sangrix
