#pragma once

#include <QString>
#include <string_view>

namespace sangrix {

// The text of one line of a project file. Files written by Visual Basic are
// Windows-1252; a file saved again by another editor may be UTF-8. A line that
// is valid UTF-8 is taken as UTF-8, any other as Windows-1252.
QString DecodificarLinea(std::string_view bytes);

}  // namespace sangrix
