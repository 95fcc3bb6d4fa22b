#pragma once

#include <string>
#include <string_view>

// The whole-text passes that come before the indentation, each linear in the
// size of the text. `salto` is the text's line break.
namespace sangrix {

// Trims the spaces at both ends of every line.
std::string RecortarLineas(std::string_view texto, std::string_view salto);

// Replaces every space, underscore and line break, left to right, by a single
// space, so that a continued line becomes one line.
std::string UnirLineasContinuadas(std::string_view texto, std::string_view salto);

// Thins every run of consecutive line breaks to one break when the run is odd
// and to two when it is even: what replacing every group of three breaks by
// one, again and again until none is left, comes to.
std::string ColapsarLineasVacias(std::string_view texto, std::string_view salto);

// All the passes in their order: trim, join continued lines, trim, collapse.
std::string Normalizar(std::string_view texto, std::string_view salto);

}  // namespace sangrix
