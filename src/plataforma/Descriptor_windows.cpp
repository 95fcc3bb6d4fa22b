#include "Descriptor.h"

#include <io.h>

namespace sangrix::plataforma {

void Descriptor::Cerrar() noexcept {
    if (numero_ >= 0) {
        ::_close(numero_);
        numero_ = -1;
    }
}

}  // namespace sangrix::plataforma
