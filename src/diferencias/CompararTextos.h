#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sangrix::diferencias {

// The lines of a text, each with its LF: a last line without one then
// differs from the same line with one, as it should, and a CR before the LF
// stays in its line. Kept as where each begins, in 32 bits: an eighth of
// what a view of each would take. Throws std::bad_alloc for a text of 4 GiB
// or more, far beyond any module the editor loads.
class LineasDeTexto {
  public:
    explicit LineasDeTexto(std::string_view texto);

    std::size_t size() const { return inicios_.size() - 1; }
    std::string_view operator[](std::size_t i) const {
        return texto_.substr(inicios_[i], inicios_[i + 1] - inicios_[i]);
    }
    // Where line `i` begins in the text; size() gives the text's end.
    std::size_t Inicio(std::size_t i) const { return inicios_[i]; }

  private:
    std::string_view texto_;
    std::vector<std::uint32_t> inicios_;
};

// A run of changed lines: [antes, finAntes) of the first text removed,
// [despues, finDespues) of the second put in their place.
struct BloqueCambiado {
    std::size_t antes, finAntes, despues, finDespues;
};

// How two texts are compared. Exacta: by their lines' bytes, for a shortest
// edit script as CompararLineas finds it. SinBordes: by their lines' text
// without the spaces at either end and the line break, so that lines that
// differ in their indentation alone pair up, and with the lines found once
// in each text, in the same order in both, paired first (patience diff):
// not always the shortest script, but a short one found in about linear
// time where one text is the other formatted.
enum class Comparacion { Exacta, SinBordes };

// The runs of lines in which `despues` differs from `antes`, in order, with
// the lines between them equal in both.
std::vector<BloqueCambiado> CompararTextos(const LineasDeTexto& antes, const LineasDeTexto& despues,
                                           Comparacion comparacion = Comparacion::Exacta);

}  // namespace sangrix::diferencias
