#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sangrix::lsp {

// A document as the engine formats it. A buffer without an Attribute
// VB_Name line (a new one, or code as the editor of Visual Basic shows it,
// without the lines it keeps to itself) is formatted as if its code followed
// the Attribute lines: one is put in front, and what it gives comes off
// again.
struct TextoDelMotor {
    std::string texto;
    std::size_t prefijo = 0;           // the bytes put in front
    std::size_t lineasDelPrefijo = 0;  // and their lines: 0 or 1
};

// `bytes`, and the Attribute line in front unless `conNombre`.
TextoDelMotor ParaElMotor(std::string_view bytes, bool conNombre);

// Where each line of `texto` begins, the lines as the engine splits them at
// the text's line break.
std::vector<std::size_t> InicioDeLineas(std::string_view texto);

}  // namespace sangrix::lsp
