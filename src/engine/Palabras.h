#pragma once

#include <optional>
#include <string_view>

namespace sangrix {

// The words of a line, split at every single space: two spaces in a row give
// an empty word between them.
class Palabras {
  public:
    explicit Palabras(std::string_view linea) : resto_(linea) {}
    // With the first word's length already known: `primera` (past the end
    // when the line is one word).
    Palabras(std::string_view linea, std::size_t primera) : resto_(linea), primera_(primera) {}

    std::optional<std::string_view> Siguiente() {
        if (agotada_) {
            return std::nullopt;
        }
        if (primera_ < resto_.size()) {
            const std::string_view palabra = resto_.substr(0, primera_);
            resto_.remove_prefix(primera_ + 1);
            primera_ = kNinguna;
            return palabra;
        }
        if (primera_ != kNinguna) {
            agotada_ = true;
            return resto_;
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
    static constexpr std::size_t kNinguna = static_cast<std::size_t>(-1);

    std::string_view resto_;
    std::size_t primera_ = kNinguna;  // the first word's length, when known
    bool agotada_ = false;
};

}  // namespace sangrix
