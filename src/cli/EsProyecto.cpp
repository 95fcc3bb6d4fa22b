#include "EsProyecto.h"

#include <algorithm>
#include <cctype>

namespace sangrix::cli {

bool EsProyecto(std::string_view ruta) {
    constexpr std::string_view kExtension = ".vbp";
    if (ruta.size() <= kExtension.size()) {
        return false;
    }
    const std::string_view final = ruta.substr(ruta.size() - kExtension.size());
    return std::equal(final.begin(), final.end(), kExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace sangrix::cli
