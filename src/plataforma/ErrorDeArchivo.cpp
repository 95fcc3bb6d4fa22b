#include "ErrorDeArchivo.h"

#include <string>

namespace sangrix::plataforma {

namespace {

class Categoria : public std::error_category {
  public:
    const char* name() const noexcept override { return "sangrix-archivo"; }
    std::string message(int valor) const override {
        return "sangrix-archivo " + std::to_string(valor);
    }
};

}  // namespace

const std::error_category& CategoriaDeArchivo() noexcept {
    static const Categoria categoria;
    return categoria;
}

}  // namespace sangrix::plataforma
