#include "ReporteroErrores.h"

#include <utility>

#include "Aplicacion.h"
#include "EntradaLog.h"
#include "EscribirLog.h"

namespace sangrix {

namespace {

QString Detalles(const RegistroError& error) {
    return QStringLiteral("Nro: ") + QString::number(error.numero) + QStringLiteral("\r\n") +
           QStringLiteral("Origen: ") + error.origen + QStringLiteral("\r\n") +
           QStringLiteral("Descripción: ") + error.descripcion;
}

}  // namespace

ReporteroErrores::ReporteroErrores(Interaccion& interaccion, QString carpetaLog, Reloj reloj)
    : interaccion_(interaccion),
      carpetaLog_(std::move(carpetaLog)),
      reloj_(reloj ? std::move(reloj) : Reloj(RelojDelSistema)) {}

void ReporteroErrores::MostrarError(const QString& lugar, const QString& mensaje) {
    // The log records the failure itself, never the message.
    GrabarError(lugar);

    Mensaje caja;
    caja.texto = mensaje.isEmpty() ? Detalles(errorActual_) : mensaje;
    caja.titulo = QString::fromUtf8(aplicacion::kTitulo);
    caja.icono = IconoMensaje::Critico;
    caja.botones = BotonesMensaje::Aceptar;
    interaccion_.MostrarMensaje(caja);

    errorActual_ = RegistroError{};
}

void ReporteroErrores::GrabarError(const QString& lugar) {
    const QString marcaDeTiempo = MarcaDeTiempo(reloj_());
    interaccion_.SetPunteroOcupado(true);
    const QString ruta = RutaLog(carpetaLog_);
    EscribirLog(ruta, EntradaLog(marcaDeTiempo, lugar, errorActual_));
    // The default pointer, not the one shown before: a failure in the middle
    // of a run leaves the default pointer while the box is up.
    interaccion_.SetPunteroOcupado(false);
}

void ReporteroErrores::Reportar(Lugar lugar, const std::string& mensaje, const Fallo& fallo) {
    errorActual_ = RegistroDe(fallo);
    MostrarError(QString::fromStdString(TextoDeLugar(lugar)), QString::fromStdString(mensaje));
}

QString ReporteroErrores::RutaDelLog() const {
    return RutaLog(carpetaLog_);
}

void ReporteroErrores::Anotar(Lugar lugar, const Fallo& fallo) {
    EscribirLog(RutaLog(carpetaLog_),
                EntradaLog(MarcaDeTiempo(reloj_()), QString::fromStdString(TextoDeLugar(lugar)),
                           RegistroDe(fallo)));
}

}  // namespace sangrix
