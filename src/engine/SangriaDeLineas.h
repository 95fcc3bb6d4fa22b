#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ConfigIndentacion.h"
#include "Veredicto.h"

namespace sangrix {

// How formatting the whole text indents one of its input lines.
struct SangriaDeLinea {
    // Written as it stands (between "' sangrix: off" and "' sangrix: on"):
    // the engine does not indent it.
    bool conservada = false;
    // The line goes on with the statement of the line above, which ends in
    // " _".
    bool continuacion = false;
    // The spaces formatting writes in front of it, when it is not kept (none
    // for a line it puts at the margin: a numbered line, whose number stands
    // there, a label, a directive or an attribute line in a project's own
    // style). A line that continues a statement, which formatting may join
    // to it, moves as the statement's first line moves; an empty line
    // formatting takes away stands where the empty one it keeps of the run
    // does, that is where a statement written on it would stand.
    std::int32_t espacios = 0;
};

struct SangriasDelTexto {
    // One per input line, the lines as the engine splits the text at its
    // line break (the text after the last break included, even when empty).
    std::vector<SangriaDeLinea> lineas;
    // What FormatearTexto says of the same text.
    Veredicto veredicto;
};

// The indentation that formatting the whole of `texto` gives each of its
// input lines, without joining, thinning or writing anything. The levels
// carry on past a line that gets the text refused, so that a text being
// typed, which mostly does not balance, still gets at each line the
// indentation of the blocks open there; a level below zero counts as zero.
// Only a failure of the formatting itself (a level beyond 32 bits) stops
// them: the lines after it are kept. Throws std::bad_alloc when memory runs
// out.
SangriasDelTexto SangriaDeLineas(std::string_view texto, const ConfigIndentacion& config);

}  // namespace sangrix
