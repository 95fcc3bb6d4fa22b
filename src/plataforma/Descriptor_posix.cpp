#include "Descriptor.h"

#include <unistd.h>

namespace sangrix::plataforma {

void Descriptor::Cerrar() noexcept {
    if (numero_ >= 0) {
        ::close(numero_);
        numero_ = -1;
    }
}

}  // namespace sangrix::plataforma
