#include "MostrarResultado.h"

#include "AvisosConsola.h"
#include "run/FormatearArchivo.h"

namespace sangrix::cli {

int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     std::ostream& errores) {
    AvisosConsola avisos(errores);
    Reescritura como;
    como.escribir = false;
    como.conservarTextos = true;
    const ResultadoReescritura resultado = FormatearArchivo(ruta, config, avisos, como);
    if (avisos.HuboError()) {
        return 2;
    }
    const bool escribible = Escribible(resultado.formateado.veredicto);
    salida << resultado.formateado.texto;
    if (escribible) {
        salida << TextoSalto(resultado.formateado.salto);
    }
    salida.flush();
    return escribible ? 0 : 1;
}

}  // namespace sangrix::cli
