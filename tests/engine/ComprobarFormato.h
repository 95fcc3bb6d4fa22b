#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/FormatearTexto.h"

namespace sangrix::prueba {

// Writes test texts with "\n" and gives them the CR LF breaks of a real file.
inline std::string Crlf(std::string_view texto) {
    std::string s;
    for (char c : texto) {
        if (c == '\n') {
            s += '\r';
        }
        s += c;
    }
    return s;
}

inline constexpr const char* kNombre = "prueba.bas";

// Formats `entrada` and checks the text, the verdict and the log line; for a
// valid result with the blank line before routines off, also checks that
// formatting the result again changes nothing.
inline void ComprobarFormato(std::string_view entrada, const ConfigIndentacion& config,
                             std::string_view esperado, bool valido, bool registrado,
                             bool estable = true) {
    const TextoFormateado r = FormatearTexto(entrada, config, kNombre);
    EXPECT_EQ(r.texto, esperado);
    EXPECT_EQ(r.valido, valido);
    EXPECT_EQ(r.lineaLog,
              registrado ? std::string("No se formateó el archivo ") + kNombre : std::string());
    if (estable && valido && !config.LineaVacia) {
        SCOPED_TRACE("formatting the result again");
        const TextoFormateado otra = FormatearTexto(r.texto, config, kNombre);
        EXPECT_EQ(otra.texto, r.texto);
        EXPECT_TRUE(otra.valido);
    }
}

}  // namespace sangrix::prueba
