#include "Leer.h"

#include <algorithm>
#include <cstring>

#include "AlargarSinRellenar.h"

namespace sangrix::plataforma {

std::error_code ComoArchivoRegular(TipoDeArchivo tipo) noexcept {
    switch (tipo) {
        case TipoDeArchivo::Regular:
            return {};
        case TipoDeArchivo::Carpeta:
            return ErrorDeArchivo::Carpeta;
        case TipoDeArchivo::Fifo:
            return ErrorDeArchivo::Fifo;
        case TipoDeArchivo::Dispositivo:
            return ErrorDeArchivo::Dispositivo;
        case TipoDeArchivo::Socket:
            return ErrorDeArchivo::Socket;
        case TipoDeArchivo::Enlace:
        case TipoDeArchivo::Otro:
            break;
    }
    return ErrorDeArchivo::OtroTipo;
}

std::error_code AbrirArchivoRegular(const std::string& ruta, Descriptor& archivo,
                                    EstadoArchivo& estado) {
    if (const std::error_code error = EstadoDeRuta(ruta, estado)) {
        return error;
    }
    return AbrirArchivoRegularVisto(ruta, archivo, estado);
}

std::error_code LeerTodo(const Descriptor& archivo, std::size_t tamano, std::size_t limite,
                         std::string& contenido, bool soloTexto) {
    if (tamano > limite) {
        return ErrorDeArchivo::DemasiadoGrande;
    }
    // Read a block at a time, so that a NUL byte stops the reading early
    // and the memory a sparse file claims is never all touched; the
    // string's room for the whole is only reserved, and what the reading
    // fills is not zeroed first. One byte more than foreseen shows, without
    // a second read, a file that grew since it was opened. What the string
    // held is not kept, so that its room is taken as it is, without a copy.
    constexpr std::size_t kBloque = 1024 * 1024;
    contenido.clear();
    contenido.reserve(tamano + 1);
    std::size_t leido = 0;
    for (;;) {
        if (leido == contenido.size()) {
            if (leido > limite) {
                return ErrorDeArchivo::DemasiadoGrande;
            }
            // Up to the size foreseen first, within what was reserved.
            const std::size_t hasta = leido < tamano + 1 ? tamano + 1 : limite + 1;
            AlargarSinRellenar(contenido, std::min(leido + kBloque, hasta));
        }
        std::size_t n = 0;
        if (const std::error_code error =
                LeerBloque(archivo, contenido.data() + leido, contenido.size() - leido, n)) {
            return error;
        }
        if (n == 0) {
            break;
        }
        if (soloTexto && std::memchr(contenido.data() + leido, '\0', n) != nullptr) {
            contenido.resize(leido + n);
            return ErrorDeArchivo::Binario;
        }
        leido += n;
    }
    if (leido > limite) {
        return ErrorDeArchivo::DemasiadoGrande;
    }
    contenido.resize(leido);
    return {};
}

}  // namespace sangrix::plataforma
