#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "apoyo/Archivos.h"
#include "engine/FormatearTexto.h"

namespace sangrix::prueba {

// A file of the tests' data folder, tests/engine/datos.
inline std::string LeerDatos(const std::string& nombre) {
    return Leer(std::filesystem::path(SANGRIX_DATOS) / nombre);
}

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

// Every width `ancho`, and the blank line before routines or not.
inline ConfigIndentacion Anchos(std::int32_t ancho, bool lineaVacia) {
    ConfigIndentacion c;
    c.If = c.With = c.SubFunction = c.For = c.DoWhile = c.TypeEnum = c.Select = c.Property = ancho;
    c.LineaVacia = lineaVacia;
    return c;
}

// The tables write an expected text without the line break that the engine
// ends every text with (an empty text has none): the break of `salto`.
inline std::string ConSaltoFinal(std::string_view esperado, std::string_view salto = "\r\n") {
    std::string s(esperado);
    if (!s.empty()) {
        s += salto;
    }
    return s;
}

// The verdict a case expects: its reason, the input line it names and, when
// given, the words that tell it.
struct Esperado {
    Motivo motivo = Motivo::Ninguno;
    std::size_t linea = 0;
    const char* explicacion = nullptr;
};

// Formats `entrada` and checks the text and the verdict; for a result that
// may be written, also checks that formatting it again changes nothing.
inline void ComprobarFormato(std::string_view entrada, const ConfigIndentacion& config,
                             std::string_view esperado, const Esperado& veredicto = {}) {
    const TextoFormateado r = FormatearTexto(entrada, config);
    EXPECT_EQ(r.texto, esperado);
    EXPECT_EQ(r.veredicto.motivo, veredicto.motivo);
    EXPECT_EQ(r.veredicto.linea, veredicto.linea);
    if (veredicto.explicacion != nullptr) {
        EXPECT_EQ(DescribirMotivo(r.veredicto), veredicto.explicacion);
    }
    if (Escribible(r.veredicto)) {
        SCOPED_TRACE("formatting the result again");
        const TextoFormateado otra = FormatearTexto(r.texto, config);
        EXPECT_EQ(otra.texto, r.texto);
        EXPECT_TRUE(Escribible(otra.veredicto));
    }
}

}  // namespace sangrix::prueba
