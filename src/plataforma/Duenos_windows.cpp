#include "Duenos.h"

namespace sangrix::plataforma {

bool EsDeOtroUsuario(const EstadoArchivo&) noexcept {
    return false;
}

bool OtrosPuedenEscribir(const EstadoArchivo&) noexcept {
    return false;
}

}  // namespace sangrix::plataforma
