#include "FormatearArchivo.h"

#include "FalloDelVeredicto.h"
#include "LeerArchivo.h"
#include "engine/FormatearTexto.h"

namespace sangrix {

ArchivoFormateado FormatearArchivo(const std::string& ruta, const ConfigIndentacion& config,
                                   Avisos& avisos, bool& archivoNoValido) {
    archivoNoValido = false;
    try {
        TextoFormateado formateado;
        {
            const std::string contenido = LeerArchivo(ruta);
            formateado = FormatearTexto(contenido, config);
        }
        const Veredicto& veredicto = formateado.veredicto;
        if (EsFallo(veredicto)) {
            throw FalloDelVeredicto(veredicto, ruta);
        }
        if (veredicto.motivo == Motivo::Desbalanceado) {
            avisos.SetLog("No se formateó el archivo " + ruta);
        }
        archivoNoValido = !Escribible(veredicto);
        return {std::move(formateado.texto), formateado.salto};
    } catch (const Fallo& fallo) {
        archivoNoValido = true;
        avisos.MostrarError("frmMain - FormatearArchivo()", "", fallo);
        return {};
    }
}

}  // namespace sangrix
