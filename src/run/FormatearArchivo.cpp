#include "FormatearArchivo.h"

#include "FalloDelVeredicto.h"
#include "LeerArchivo.h"
#include "engine/FormatearTexto.h"

namespace sangrix {

namespace {

constexpr const char* kLugar = "frmMain - FormatearArchivo()";

}  // namespace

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
        if (!Escribible(veredicto)) {
            const std::string rechazo = TextoDelRechazo(veredicto, ruta);
            avisos.SetLog(rechazo);
            avisos.AnotarError(kLugar, Fallo(numero_fallo::kLlamadaNoValida, rechazo));
        }
        archivoNoValido = !Escribible(veredicto);
        return {std::move(formateado.texto), formateado.salto};
    } catch (const Fallo& fallo) {
        archivoNoValido = true;
        avisos.MostrarError(kLugar, "", fallo);
        return {};
    }
}

}  // namespace sangrix
