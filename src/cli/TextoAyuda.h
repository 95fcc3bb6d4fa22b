#pragma once

#include <string>

namespace sangrix::cli {

// What --help prints.
std::string TextoAyuda();

}  // namespace sangrix::cli
