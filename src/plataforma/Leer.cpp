#include "Leer.h"

#include <algorithm>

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
                         std::string& contenido) {
    if (tamano > limite) {
        return ErrorDeArchivo::DemasiadoGrande;
    }
    constexpr std::size_t kCrecimiento = 64 * 1024;
    // One byte more than foreseen shows, without a second read, a file that
    // grew since it was opened. What the string held is not kept, so that
    // its room is taken as it is, without a copy.
    contenido.clear();
    AlargarSinRellenar(contenido, tamano + 1);
    std::size_t leido = 0;
    for (;;) {
        if (leido == contenido.size()) {
            if (leido > limite) {
                return ErrorDeArchivo::DemasiadoGrande;
            }
            AlargarSinRellenar(contenido, std::min(leido + kCrecimiento, limite + 1));
        }
        std::size_t n = 0;
        if (const std::error_code error =
                LeerBloque(archivo, contenido.data() + leido, contenido.size() - leido, n)) {
            return error;
        }
        if (n == 0) {
            break;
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
