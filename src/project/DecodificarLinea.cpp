#include "DecodificarLinea.h"

#include <string>

#include "errors/Cp1252.h"

namespace sangrix {

namespace {

QString DesdeUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QString DecodificarLinea(std::string_view bytes) {
    if (cp1252::EsUtf8Valido(bytes)) {
        return DesdeUtf8(bytes);
    }
    return DesdeUtf8(cp1252::HaciaUtf8(bytes));
}

}  // namespace sangrix
