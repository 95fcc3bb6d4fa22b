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

// Formats `entrada` and checks the text and the verdict (a file marked not
// valid is unbalanced when `registrado`, else below zero); for a valid result
// with the blank line before routines off, also checks that formatting the
// result again changes nothing.
inline void ComprobarFormato(std::string_view entrada, const ConfigIndentacion& config,
                             std::string_view esperado, bool valido, bool registrado,
                             bool estable = true) {
    const TextoFormateado r = FormatearTexto(entrada, config);
    EXPECT_EQ(r.texto, esperado);
    EXPECT_EQ(r.veredicto.motivo, valido       ? Motivo::Ninguno
                                  : registrado ? Motivo::Desbalanceado
                                               : Motivo::BajoCero);
    if (estable && valido && !config.LineaVacia) {
        SCOPED_TRACE("formatting the result again");
        const TextoFormateado otra = FormatearTexto(r.texto, config);
        EXPECT_EQ(otra.texto, r.texto);
        EXPECT_TRUE(Escribible(otra.veredicto));
    }
}

}  // namespace sangrix::prueba
