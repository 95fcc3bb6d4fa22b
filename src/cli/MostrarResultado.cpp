#include "MostrarResultado.h"

#include "AvisosConsola.h"
#include "run/FormatearArchivo.h"

namespace sangrix::cli {

int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     std::ostream& errores) {
    AvisosConsola avisos(errores);
    bool archivoNoValido = false;
    const ArchivoFormateado formateado = FormatearArchivo(ruta, config, avisos, archivoNoValido);
    if (avisos.HuboError()) {
        return 2;
    }
    salida << formateado.texto;
    if (!archivoNoValido) {
        salida << TextoSalto(formateado.salto);
    }
    salida.flush();
    return archivoNoValido ? 1 : 0;
}

}  // namespace sangrix::cli
