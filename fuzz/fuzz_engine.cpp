// libFuzzer target for the pure core of the engine: the first bytes choose
// the settings, the rest is the text (see DecodificarEntrada). Any input must
// end in a result or in one of the engine's own failures, and the result must
// keep the properties of Propiedades.h; otherwise the input is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "PresupuestoMemoria.h"
#include "Propiedades.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace sangrix::prueba;
    const EntradaFuzz entrada =
        DecodificarEntrada(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    Comprobacion comprobacion;
    {
        const PresupuestoMemoria presupuesto;
        comprobacion = ComprobarPropiedades(entrada.texto, entrada.config);
    }
    if (!comprobacion.incumplida.empty()) {
        const sangrix::ConfigIndentacion& c = entrada.config;
        std::fprintf(stderr,
                     "Property broken: %s\nWidths If=%d With=%d SubFunction=%d For=%d DoWhile=%d "
                     "TypeEnum=%d Select=%d Property=%d LineaVacia=%d\nText: %s\n",
                     comprobacion.incumplida.c_str(), c.If, c.With, c.SubFunction, c.For, c.DoWhile,
                     c.TypeEnum, c.Select, c.Property, c.LineaVacia ? 1 : 0,
                     Escapar(entrada.texto).c_str());
        std::abort();
    }
    return 0;
}
