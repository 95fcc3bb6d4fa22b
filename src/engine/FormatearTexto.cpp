#include "FormatearTexto.h"

#include <new>
#include <stdexcept>

#include "Fallo.h"
#include "Indentar.h"
#include "Normalizar.h"

namespace sangrix {

TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config,
                               std::string_view nombre) {
    TextoFormateado resultado;
    resultado.salto = DetectarSalto(texto);
    const std::string_view salto = TextoSalto(resultado.salto);
    try {
        Indentador indentador(salto, config, nombre);
        indentador.Reservar(texto.size() + texto.size() / 4);
        Normalizar(texto, salto, indentador);
        TextoIndentado indentado = std::move(indentador).Resultado();
        resultado.texto = std::move(indentado.texto);
        resultado.valido = !indentado.bajoCero && !indentado.desbalanceado;
        if (indentado.desbalanceado) {
            resultado.lineaLog = "No se formateó el archivo " + std::string(nombre);
        }
    } catch (const std::bad_alloc&) {
        throw Fallo(numero_fallo::kMemoriaInsuficiente,
                    "Memoria insuficiente para formatear el archivo " + std::string(nombre));
    } catch (const std::length_error&) {
        throw Fallo(numero_fallo::kMemoriaInsuficiente,
                    "Memoria insuficiente para formatear el archivo " + std::string(nombre));
    }
    return resultado;
}

}  // namespace sangrix
