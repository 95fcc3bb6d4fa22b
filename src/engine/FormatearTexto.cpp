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

namespace {

// The text formatted with the break `salto`; false when, read with LF alone,
// it turns out to hold a CR LF. Throws Detencion and what memory throws.
bool Formatear(std::string_view texto, SaltoLinea salto, const ConfigIndentacion& config,
               std::string& lugar, TextoFormateado& resultado) {
    const std::string_view texto_salto = TextoSalto(salto);
    Indentador indentador(texto_salto, config);
    indentador.TomarLugar(std::move(lugar));
    indentador.Reservar(texto.size() + texto.size() / 4);
    indentador.Fuente(texto);
    const bool leido = Normalizar(texto, texto_salto, indentador, config.MantenerCabecera);
    TextoIndentado indentado = std::move(indentador).Resultado();
    if (!leido) {
        lugar = std::move(indentado.texto);
        return false;
    }
    resultado.salto = salto;
    resultado.texto = std::move(indentado.texto);
    resultado.veredicto = std::move(indentado.veredicto);
    return true;
}

}  // namespace

TextoFormateado FormatearTexto(std::string_view texto, const ConfigIndentacion& config,
                               std::string lugar) noexcept {
    TextoFormateado resultado;
    resultado.salto = SaltoDeLaPrimeraLinea(texto);
    try {
        // Read with the break its first line ends with: most texts keep one.
        // One that ends its first lines with LF alone and holds a CR LF
        // further on is read again with CR LF, which its lines then end
        // with; and so is one whose reading with LF alone stopped before that
        // CR LF was reached, as such a line is not one of the text's.
        bool hecho = false;
        if (resultado.salto == SaltoLinea::Lf) {
            try {
                hecho = Formatear(texto, SaltoLinea::Lf, config, lugar, resultado);
            } catch (...) {
                if (texto.find("\r\n") == std::string_view::npos) {
                    throw;
                }
            }
        }
        if (!hecho) {
            resultado.salto = SaltoLinea::CrLf;
            Formatear(texto, SaltoLinea::CrLf, config, lugar, resultado);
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
