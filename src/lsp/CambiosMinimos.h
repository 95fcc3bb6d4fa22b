#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sangrix::lsp {

// The bytes [inicio, fin) of a text, replaced by `nuevo`.
struct Cambio {
    std::size_t inicio = 0;
    std::size_t fin = 0;
    std::string nuevo;

    friend bool operator==(const Cambio&, const Cambio&) = default;
};

// Changes that turn `antes` into `despues`, touching as little as they can,
// so that an editor keeps its cursor and its marks where the text stays: the
// lines are paired first by their text, spaces at the ends and breaks aside;
// a line paired with one, or a run of changed lines replaced by as many
// lines, gives a change per line that differs, any other run one change;
// each keeps out what the old and the new text of it begin and end with
// alike (a line moved to the left loses only spaces). No change splits a
// CR LF. The changes are in order and do not overlap.
std::vector<Cambio> CambiosMinimos(std::string_view antes, std::string_view despues);

}  // namespace sangrix::lsp
