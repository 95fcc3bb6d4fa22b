#include "Normalizar.h"

#include "Lineas.h"
#include "Texto.h"

namespace sangrix {

std::string RecortarLineas(std::string_view texto, std::string_view salto) {
    std::string salida;
    salida.reserve(texto.size());
    bool primera = true;
    ParaCadaLinea(texto, salto, [&](std::string_view linea) {
        if (!primera) {
            salida += salto;
        }
        primera = false;
        salida += texto::Recortar(linea);
    });
    return salida;
}

std::string UnirLineasContinuadas(std::string_view texto, std::string_view salto) {
    std::string salida;
    salida.reserve(texto.size());
    std::size_t copiado = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t s = BuscarSalto(texto, pos, salto);
        if (s == std::string_view::npos) {
            break;
        }
        if (s >= copiado + 2 && texto[s - 2] == ' ' && texto[s - 1] == '_') {
            salida.append(texto, copiado, s - 1 - copiado);  // keeps the space
            copiado = s + salto.size();
        }
        pos = s + salto.size();
    }
    salida.append(texto, copiado);
    return salida;
}

std::string ColapsarLineasVacias(std::string_view texto, std::string_view salto) {
    std::string salida;
    salida.reserve(texto.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t s = BuscarSalto(texto, pos, salto);
        if (s == std::string_view::npos) {
            break;
        }
        std::size_t fin = s + salto.size();
        std::size_t cuantos = 1;
        while (texto.substr(fin, salto.size()) == salto) {
            fin += salto.size();
            ++cuantos;
        }
        salida.append(texto, pos, s - pos);
        salida += salto;
        if (cuantos % 2 == 0) {
            salida += salto;
        }
        pos = fin;
    }
    salida.append(texto, pos);
    return salida;
}

std::string Normalizar(std::string_view texto, std::string_view salto) {
    std::string recortado = RecortarLineas(texto, salto);
    std::string unido = UnirLineasContinuadas(recortado, salto);
    recortado = RecortarLineas(unido, salto);
    unido.clear();
    unido.shrink_to_fit();
    return ColapsarLineasVacias(recortado, salto);
}

}  // namespace sangrix
