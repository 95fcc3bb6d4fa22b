#pragma once

#include <optional>
#include <string_view>

namespace sangrix {

// The words of a line, split at every single space: two spaces in a row give
// an empty word between them.
class Palabras {
  public:
    explicit Palabras(std::string_view linea) : resto_(linea) {}

    std::optional<std::string_view> Siguiente() {
        if (agotada_) {
            return std::nullopt;
        }
        // Words are short: a plain loop beats a library search here.
        std::size_t espacio = 0;
        while (espacio < resto_.size() && resto_[espacio] != ' ') {
            ++espacio;
        }
        if (espacio == resto_.size()) {
            agotada_ = true;
            return resto_;
        }
        const std::string_view palabra = resto_.substr(0, espacio);
        resto_.remove_prefix(espacio + 1);
        return palabra;
    }

  private:
    std::string_view resto_;
    bool agotada_ = false;
};

}  // namespace sangrix
