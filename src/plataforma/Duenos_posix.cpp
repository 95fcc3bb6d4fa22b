#include "Duenos.h"

#include <sys/stat.h>
#include <unistd.h>

namespace sangrix::plataforma {

bool EsDeOtroUsuario(const EstadoArchivo& estado) noexcept {
    return estado.dueno != ::geteuid() && estado.dueno != 0;
}

bool OtrosPuedenEscribir(const EstadoArchivo& estado) noexcept {
    return (estado.modo & S_IWOTH) != 0;
}

}  // namespace sangrix::plataforma
