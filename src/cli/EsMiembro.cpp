#include "EsMiembro.h"

#include <algorithm>
#include <cctype>

namespace sangrix::cli {

namespace {

constexpr std::string_view kExtensionesDeMiembro[] = {".bas", ".cls", ".frm", ".ctl",
                                                      ".dsr", ".pag", ".dob"};

bool Termina(std::string_view ruta, std::string_view extension) {
    if (ruta.size() <= extension.size()) {
        return false;
    }
    const std::string_view final = ruta.substr(ruta.size() - extension.size());
    return std::equal(final.begin(), final.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

bool EsMiembro(std::string_view ruta) {
    return std::any_of(std::begin(kExtensionesDeMiembro), std::end(kExtensionesDeMiembro),
                       [&](std::string_view extension) { return Termina(ruta, extension); });
}

bool EsGrupo(std::string_view ruta) {
    return Termina(ruta, ".vbg");
}

}  // namespace sangrix::cli
