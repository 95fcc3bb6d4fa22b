#include "AvisosConsola.h"

#include "LineaDeError.h"

namespace sangrix::cli {

void AvisosConsola::SetLog(const std::string& /*texto*/) {}

void AvisosConsola::MostrarError(Lugar /*lugar*/, const std::string& mensaje, const Fallo& fallo) {
    huboError_ = true;
    const std::string descripcion =
        mensaje.empty() ? fallo.Descripcion() : mensaje + ": " + fallo.Descripcion();
    mensajero_.Error(AvisoDeFallo(ruta_, descripcion));
}

}  // namespace sangrix::cli
