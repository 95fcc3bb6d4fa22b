#include "EstaFormateado.h"

#include <string>

#include "engine/Lineas.h"

namespace sangrix {

namespace {

bool EsBlanca(std::string_view linea) {
    return linea.find_first_not_of(' ') == std::string_view::npos;
}

// Whether the lines that hold more than spaces are the same in both texts,
// in the same order. Two forms of one formatted file differ in blank lines
// only; this finds most files that changed at their first changed line,
// without formatting them a second time.
bool MismasLineasConTexto(std::string_view a, std::string_view b, std::string_view salto) {
    std::size_t ia = 0;
    std::size_t ib = 0;
    // The next line of `texto` from `desde` that holds more than spaces;
    // `desde` goes past it. False at the end of the text.
    const auto siguiente = [&](std::string_view texto, std::size_t& desde,
                               std::string_view& linea) {
        while (desde <= texto.size()) {
            const std::size_t fin = BuscarSalto(texto, desde, salto);
            const std::size_t hasta = fin == std::string_view::npos ? texto.size() : fin;
            linea = texto.substr(desde, hasta - desde);
            desde = fin == std::string_view::npos ? texto.size() + 1 : fin + salto.size();
            if (!EsBlanca(linea)) {
                return true;
            }
        }
        return false;
    };
    for (;;) {
        std::string_view la;
        std::string_view lb;
        const bool hayA = siguiente(a, ia, la);
        const bool hayB = siguiente(b, ib, lb);
        if (hayA != hayB) {
            return false;
        }
        if (!hayA) {
            return true;
        }
        if (la != lb) {
            return false;
        }
    }
}

}  // namespace

bool EsLoQueSeEscribiria(std::string_view contenido, const TextoFormateado& formateado) {
    const std::string_view texto = formateado.texto;
    const std::string_view salto = TextoSalto(formateado.salto);
    return contenido.size() == texto.size() + salto.size() && contenido.starts_with(texto) &&
           contenido.ends_with(salto);
}

bool EstaFormateado(std::string_view original, const TextoFormateado& formateado,
                    const ConfigIndentacion& config) {
    // Written back from itself.
    if (EsLoQueSeEscribiria(original, formateado)) {
        return true;
    }
    const std::string_view salto = TextoSalto(formateado.salto);
    if (!MismasLineasConTexto(original, formateado.texto, salto)) {
        return false;
    }
    const auto escritoDesde = [&](std::string_view texto) {
        const TextoFormateado escrito = FormatearTexto(texto, config);
        return Escribible(escrito.veredicto) && EsLoQueSeEscribiria(original, escrito);
    };
    // Written back from its own formatting: the two forms of a file
    // formatted more than once.
    if (escritoDesde(formateado.texto + std::string(salto))) {
        return true;
    }
    // Written back from a text without a final line break, as a file that
    // had none gets it the first time: that text is the engine's formatting
    // of this file without its last break.
    if (original.ends_with(salto)) {
        const TextoFormateado sinSalto =
            FormatearTexto(original.substr(0, original.size() - salto.size()), config);
        return Escribible(sinSalto.veredicto) && escritoDesde(sinSalto.texto);
    }
    // Not shown to be formatted: the file is taken as one that changes.
    return false;
}

}  // namespace sangrix
