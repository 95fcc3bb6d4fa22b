#pragma once

#include <string_view>

namespace sangrix::cli {

// True when the name in `ruta` has the extension of a member file (.bas,
// .cls, .frm, .ctl, .dsr, .pag, .dob), in any case: only those are text that
// Sangrix may rewrite; a form's binary data (.frx) and the like are not.
bool EsMiembro(std::string_view ruta);

// Why a path named by hand that is no member file is refused.
inline constexpr const char* kNoEsMiembro =
    "no es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no se toca";

}  // namespace sangrix::cli
