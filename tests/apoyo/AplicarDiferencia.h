#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sangrix::prueba {

// The lines of `texto`, each with its LF when it has one.
inline std::vector<std::string> LineasConSalto(std::string_view texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::size_t hasta = fin == std::string_view::npos ? texto.size() : fin + 1;
        lineas.emplace_back(texto.substr(inicio, hasta - inicio));
        inicio = hasta;
    }
    return lineas;
}

// `diferencia` with the time after the tab of each header taken out, for
// comparing diffs of files written at different times.
inline std::string SinHoras(std::string_view diferencia) {
    std::string sin;
    for (const std::string& linea : LineasConSalto(diferencia)) {
        const std::size_t tab = linea.find('\t');
        if ((linea.starts_with("--- ") || linea.starts_with("+++ ")) && tab != std::string::npos) {
            sin += linea.substr(0, tab + 1) + "\n";
        } else {
            sin += linea;
        }
    }
    return sin;
}

// Applies a unified diff to `antes` the way patch does, strictly: every
// context and removed line must be the old one, and hunks must come in
// order and agree with their headers. Nothing when the diff does not apply.
inline std::optional<std::string> AplicarDiferencia(std::string_view antes,
                                                    std::string_view diferencia) {
    const std::vector<std::string> viejas = LineasConSalto(antes);
    std::vector<std::string> lineas = LineasConSalto(diferencia);
    if (lineas.size() < 2 || !lineas[0].starts_with("--- ") || !lineas[1].starts_with("+++ ")) {
        return diferencia.empty() ? std::optional<std::string>(std::string(antes)) : std::nullopt;
    }
    std::string nuevo;
    std::size_t usadas = 0;    // old lines consumed
    std::size_t emitidas = 0;  // new lines written
    std::size_t i = 2;
    while (i < lineas.size()) {
        std::size_t a = 0, b = 1, c = 0, d = 1;
        const std::string& cabecera = lineas[i];
        if (std::sscanf(cabecera.c_str(), "@@ -%zu,%zu +%zu,%zu @@", &a, &b, &c, &d) != 4) {
            b = d = 1;
            if (std::sscanf(cabecera.c_str(), "@@ -%zu,%zu +%zu @@", &a, &b, &c) != 3 &&
                std::sscanf(cabecera.c_str(), "@@ -%zu +%zu,%zu @@", &a, &c, &d) != 3 &&
                std::sscanf(cabecera.c_str(), "@@ -%zu +%zu @@", &a, &c) != 2) {
                return std::nullopt;
            }
        }
        const std::size_t inicio = b == 0 ? a : a - 1;
        if (inicio < usadas || inicio > viejas.size()) {
            return std::nullopt;
        }
        for (; usadas < inicio; ++usadas, ++emitidas) {
            nuevo += viejas[usadas];
        }
        if ((d == 0 ? c : c - 1) != emitidas) {
            return std::nullopt;
        }
        ++i;
        std::size_t vistasViejas = 0;
        std::size_t vistasNuevas = 0;
        while (i < lineas.size() && !lineas[i].starts_with("@@")) {
            std::string contenido = lineas[i].substr(1);
            const char marca = lineas[i][0];
            ++i;
            if (i < lineas.size() && lineas[i] == "\\ No newline at end of file\n") {
                contenido.pop_back();
                ++i;
            }
            if (marca == ' ' || marca == '-') {
                if (usadas >= viejas.size() || viejas[usadas] != contenido) {
                    return std::nullopt;
                }
                ++usadas;
                ++vistasViejas;
            }
            if (marca == ' ' || marca == '+') {
                nuevo += contenido;
                ++vistasNuevas;
                ++emitidas;
            }
            if (marca != ' ' && marca != '-' && marca != '+') {
                return std::nullopt;
            }
        }
        if (vistasViejas != b || vistasNuevas != d) {
            return std::nullopt;
        }
    }
    for (; usadas < viejas.size(); ++usadas) {
        nuevo += viejas[usadas];
    }
    return nuevo;
}

}  // namespace sangrix::prueba
