#include "FormatearTexto.h"

#include <new>
#include <stdexcept>

#include "Detencion.h"
#include "Indentar.h"
#include "Normalizar.h"

namespace sangrix {

TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config) noexcept {
    return FormatearTexto(texto, config, std::string());
}

TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config,
                               std::string lugar) noexcept {
    TextoFormateado resultado;
    // Read with the break its first line ends with: most texts keep one.
    // One that ends its first lines with LF alone and holds a CR LF further
    // on is read again with CR LF, which its lines then end with.
    resultado.salto = SaltoDeLaPrimeraLinea(texto);
    try {
        for (;;) {
            const std::string_view salto = TextoSalto(resultado.salto);
            Indentador indentador(salto, config);
            indentador.TomarLugar(std::move(lugar));
            indentador.Reservar(texto.size() + texto.size() / 4);
            indentador.Fuente(texto);
            const bool leido = Normalizar(texto, salto, indentador, config.MantenerCabecera);
            TextoIndentado indentado = std::move(indentador).Resultado();
            if (!leido) {
                resultado.salto = SaltoLinea::CrLf;
                lugar = std::move(indentado.texto);
                continue;
            }
            resultado.texto = std::move(indentado.texto);
            resultado.veredicto = std::move(indentado.veredicto);
            break;
        }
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
