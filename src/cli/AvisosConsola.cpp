#include "AvisosConsola.h"

#include "LineaDeError.h"

namespace sangrix::cli {

void AvisosConsola::SetLog(const std::string& texto) {
    salida_ << texto << '\n';
}

void AvisosConsola::MostrarError(Lugar /*lugar*/, const std::string& mensaje, const Fallo& fallo) {
    huboError_ = true;
    const std::string descripcion =
        mensaje.empty() ? fallo.Descripcion() : mensaje + ": " + fallo.Descripcion();
    salida_ << LineaDeError(ruta_, descripcion) << '\n';
}

}  // namespace sangrix::cli
