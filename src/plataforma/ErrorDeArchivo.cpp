#include "ErrorDeArchivo.h"

#include <string>

namespace sangrix::plataforma {

namespace {

class Categoria : public std::error_category {
  public:
    const char* name() const noexcept override { return "sangrix-archivo"; }
    std::string message(int valor) const override {
        switch (static_cast<ErrorDeArchivo>(valor)) {
            case ErrorDeArchivo::Carpeta:
                return "folder";
            case ErrorDeArchivo::Fifo:
                return "named pipe";
            case ErrorDeArchivo::Dispositivo:
                return "device";
            case ErrorDeArchivo::Socket:
                return "socket";
            case ErrorDeArchivo::OtroTipo:
                return "not a regular file";
            case ErrorDeArchivo::DemasiadoGrande:
                return "too large";
            case ErrorDeArchivo::SoloLectura:
                return "read-only";
            case ErrorDeArchivo::VariosEnlaces:
                return "several hard links";
            case ErrorDeArchivo::CambioAlFormatear:
                return "changed while formatting";
            case ErrorDeArchivo::DuenoNoConservado:
                return "owner not kept";
            case ErrorDeArchivo::ModoNoConservado:
                return "mode not kept";
            case ErrorDeArchivo::AtributosNoConservados:
                return "extended attributes not kept";
        }
        return "unknown";
    }
};

}  // namespace

const std::error_category& CategoriaDeArchivo() noexcept {
    static const Categoria categoria;
    return categoria;
}

}  // namespace sangrix::plataforma
