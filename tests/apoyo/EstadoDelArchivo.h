#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/FormatearTexto.h"

namespace sangrix::prueba {

// What a fault test expects of a file afterwards.
enum class Queda { Original, Formateado, Ausente, Carpeta, Tuberia };

// What a full formatting (every width 3 but Sub/Function 5, the widths the
// fault tests store) and its write-back make of `original`.
inline std::string Formateado(const std::string& original) {
    ConfigIndentacion config;
    config.SubFunction = 5;
    const TextoFormateado texto = FormatearTexto(original, config);
    EXPECT_TRUE(Escribible(texto.veredicto));
    return texto.texto;
}

// What `bytes` are, told in a word so that a failure reads at a glance:
// "original", "formateado" (a full formatting of the original) or
// "<sin archivo>"; anything else is shown with its size and its start.
inline std::string Estado(const std::string& bytes, const std::string& original) {
    if (bytes == original) {
        return "original";
    }
    if (bytes == Formateado(original)) {
        return "formateado";
    }
    if (bytes == "<sin archivo>") {
        return bytes;
    }
    return "otros " + std::to_string(bytes.size()) + " bytes: " + bytes.substr(0, 80);
}

inline std::string Esperado(Queda queda) {
    switch (queda) {
        case Queda::Original:
            return "original";
        case Queda::Formateado:
            return "formateado";
        case Queda::Ausente:
        case Queda::Carpeta:
        case Queda::Tuberia:
            return "<sin archivo>";
    }
    return {};
}

}  // namespace sangrix::prueba
