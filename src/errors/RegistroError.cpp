#include "RegistroError.h"

namespace sangrix {

RegistroError RegistroDe(const Fallo& fallo) {
    return {fallo.Numero(), QString::fromStdString(fallo.Origen()),
            QString::fromStdString(fallo.Descripcion())};
}

}  // namespace sangrix
