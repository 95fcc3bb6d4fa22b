#pragma once

#include <string_view>

namespace sangrix {

// Whether `texto` is Visual Basic 6 code: the editor writes an Attribute
// VB_Name line in every module, class, form and control it saves. A file
// named like a member without one (another tool's control file, a script of
// another BASIC) is no code of the editor's, and is never formatted.
bool EsCodigoVb(std::string_view texto) noexcept;

}  // namespace sangrix
