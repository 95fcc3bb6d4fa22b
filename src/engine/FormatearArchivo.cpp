/*
 * Reads one file, formats it and returns the text and line break; a Fallo becomes an error message
 * and an empty result.
 */
#include "FormatearArchivo.h"

#include "FormatearTexto.h"
#include "LeerArchivo.h"

namespace sangrix {

ArchivoFormateado FormatearArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                   Avisos& avisos, bool& archivoNoValido) {
    archivoNoValido = false;
    try {
        TextoFormateado formateado;
        {
            // Scoped so that the input is freed before the rest runs.
            const std::string contenido = LeerArchivo(ruta);
            formateado = FormatearTexto(contenido, config, ruta);
        }
        if (!formateado.lineaLog.empty()) {
            avisos.SetLog(formateado.lineaLog);
        }
        // Marks the file but keeps its text, which is returned either way.
        archivoNoValido = !formateado.valido;
        return {std::move(formateado.texto), formateado.salto};
    } catch (const Fallo& fallo) {
        archivoNoValido = true;
        avisos.MostrarError("frmMain - FormatearArchivo()", "", fallo);
        return {};
    }
}

}  // namespace sangrix
