#include "AvisosConsola.h"

namespace sangrix::cli {

void AvisosConsola::SetLog(const std::string& texto) {
    salida_ << texto << '\n';
}

void AvisosConsola::MostrarError(Lugar /*lugar*/, const std::string& mensaje, const Fallo& fallo) {
    huboError_ = true;
    salida_ << "sangrix-cli: ";
    if (!mensaje.empty()) {
        salida_ << mensaje << ": ";
    }
    salida_ << "error " << fallo.Numero() << " (" << fallo.Origen() << "): " << fallo.Descripcion()
            << '\n';
}

}  // namespace sangrix::cli
