// A caller that formats text after text gives each result's memory back for
// the next: what was written there before must never show through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComprobarFormato.h"

namespace sangrix {
namespace {

using prueba::LeerDatos;

// The worked example many times over: about a megabyte, balanced.
std::string Grande() {
    const std::string ejemplo = LeerDatos("ejemplo.bas");
    std::string grande;
    while (grande.size() < 1024 * 1024) {
        grande += ejemplo;
    }
    return grande;
}

std::string SinRetornos(std::string texto) {
    std::erase(texto, '\r');
    return texto;
}

TEST(LugarReutilizado, EachTextIsAsFormattedInFreshMemory) {
    const std::string grande = Grande();
    const std::vector<std::string> textos = {
        grande,
        LeerDatos("clsCuenta.cls"),
        grande,
        SinRetornos(grande),                // LF breaks after CR LF ones
        LeerDatos("modDesbalanceado.bas"),  // refused, with its text
        std::string(),
        LeerDatos("frmPrincipal.frm"),
        SinRetornos(LeerDatos("ejemplo.bas")),
    };
    ConfigIndentacion config;
    config.LineaVacia = true;
    std::string lugar(3 * grande.size(), 'x');  // what the memory held before
    for (std::size_t i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE("text " + std::to_string(i));
        const TextoFormateado fresco = FormatearTexto(textos[i], config);
        TextoFormateado reutilizado = FormatearTexto(textos[i], config, std::move(lugar));
        EXPECT_EQ(reutilizado.texto, fresco.texto);
        EXPECT_EQ(reutilizado.salto, fresco.salto);
        EXPECT_EQ(reutilizado.veredicto.motivo, fresco.veredicto.motivo);
        EXPECT_EQ(reutilizado.veredicto.linea, fresco.veredicto.linea);
        lugar = std::move(reutilizado.texto);
    }
}

}  // namespace
}  // namespace sangrix
