#include "FormatearTexto.h"

#include <new>
#include <stdexcept>

#include "Detencion.h"
#include "Indentar.h"
#include "Normalizar.h"

namespace sangrix {

TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config) noexcept {
    TextoFormateado resultado;
    resultado.salto = DetectarSalto(texto);
    const std::string_view salto = TextoSalto(resultado.salto);
    try {
        Indentador indentador(salto, config);
        indentador.Reservar(texto.size() + texto.size() / 4);
        indentador.Fuente(texto);
        Normalizar(texto, salto, indentador, config.MantenerCabecera);
        TextoIndentado indentado = std::move(indentador).Resultado();
        resultado.texto = std::move(indentado.texto);
        resultado.veredicto = std::move(indentado.veredicto);
    } catch (const Detencion& detencion) {
        resultado.texto.clear();
        resultado.veredicto = detencion.veredicto;
    } catch (const std::bad_alloc&) {
        resultado.texto.clear();
        resultado.veredicto = {Motivo::MemoriaInsuficiente, 0, {}, {}};
    } catch (const std::length_error&) {
        resultado.texto.clear();
        resultado.veredicto = {Motivo::MemoriaInsuficiente, 0, {}, {}};
    }
    return resultado;
}

}  // namespace sangrix
