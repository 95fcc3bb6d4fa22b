#include "ProponerConfig.h"

#include <functional>
#include <string_view>

#include "EstimarAnchos.h"
#include "diferencias/CompararTextos.h"
#include "engine/FormatearTexto.h"

namespace sangrix::cli {

namespace {

bool TieneTexto(std::string_view linea) {
    return linea.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// Of the lines [desde, hasta) of `lineas`, those with text.
std::size_t ConTexto(const diferencias::LineasDeTexto& lineas, std::size_t desde,
                     std::size_t hasta) {
    std::size_t cuantas = 0;
    for (std::size_t i = desde; i < hasta; ++i) {
        cuantas += TieneTexto(lineas[i]) ? 1 : 0;
    }
    return cuantas;
}

std::size_t LineasConTexto(std::string_view texto) {
    const diferencias::LineasDeTexto lineas(texto);
    return ConTexto(lineas, 0, lineas.size());
}

}  // namespace

Cambios MedirCambios(const std::vector<std::string>& textos, const ConfigIndentacion& config) {
    Cambios cuenta;
    for (const std::string& texto : textos) {
        const TextoFormateado r = FormatearTexto(texto, config);
        if (Escribible(r.veredicto)) {
            cuenta.lineas += LineasConTexto(texto);
            cuenta.cambiadas += ContarCambiadas(texto, r.texto);
        } else if (r.veredicto.motivo == Motivo::SangriaExcesiva) {
            // Refused for a width: everything of it stays unformatted.
            const std::size_t todas = LineasConTexto(texto);
            cuenta.lineas += todas;
            cuenta.cambiadas += todas;
        }
    }
    return cuenta;
}

namespace {

// The settings searched, one at a time; each gives the values tried from
// `config`: the other one for a switch; for a width one space either way and
// 0; for the width of #If blocks also the If width.
using Cambio = std::function<std::vector<ConfigIndentacion>(const ConfigIndentacion&)>;

std::vector<Cambio> Ajustes() {
    std::vector<Cambio> ajustes;
    for (bool ConfigIndentacion::*interruptor :
         {&ConfigIndentacion::MantenerCabecera, &ConfigIndentacion::AtributosAlMargen,
          &ConfigIndentacion::EtiquetasAlMargen, &ConfigIndentacion::UnirLineas,
          &ConfigIndentacion::DirectivasAlMargen, &ConfigIndentacion::LineaVacia}) {
        ajustes.push_back([interruptor](const ConfigIndentacion& config) {
            ConfigIndentacion otra = config;
            otra.*interruptor = !(otra.*interruptor);
            return std::vector{otra};
        });
    }
    for (std::int32_t ConfigIndentacion::*ancho :
         {&ConfigIndentacion::If, &ConfigIndentacion::SubFunction, &ConfigIndentacion::Select,
          &ConfigIndentacion::For, &ConfigIndentacion::DoWhile, &ConfigIndentacion::With,
          &ConfigIndentacion::TypeEnum, &ConfigIndentacion::Property}) {
        ajustes.push_back([ancho](const ConfigIndentacion& config) {
            std::vector<ConfigIndentacion> otras;
            const std::int32_t actual = config.*ancho;
            for (const std::int32_t otro : {actual - 1, actual + 1, 0}) {
                if (otro >= 0 && otro <= 99 && otro != actual && (otro != 0 || actual > 1)) {
                    ConfigIndentacion otra = config;
                    otra.*ancho = otro;
                    otras.push_back(otra);
                }
            }
            return otras;
        });
    }
    ajustes.push_back([](const ConfigIndentacion& config) {
        std::vector<ConfigIndentacion> otras;
        const std::int32_t actual = config.AnchoDirectivas();
        for (const std::optional<std::int32_t> otro :
             {std::optional<std::int32_t>(), std::optional(0), std::optional(actual - 1),
              std::optional(actual + 1)}) {
            if (otro != config.DirectivaIf && (!otro || (*otro >= 0 && *otro <= 99))) {
                ConfigIndentacion otra = config;
                otra.DirectivaIf = otro;
                otras.push_back(otra);
            }
        }
        return otras;
    });
    return ajustes;
}

}  // namespace

std::size_t ContarCambiadas(const std::string& original, const std::string& formateado) {
    const diferencias::LineasDeTexto antes(original);
    const diferencias::LineasDeTexto despues(formateado);
    std::size_t cuantas = 0;
    for (const diferencias::BloqueCambiado& bloque : diferencias::CompararTextos(antes, despues)) {
        cuantas += ConTexto(antes, bloque.antes, bloque.finAntes);
    }
    return cuantas;
}

Propuesta ProponerConfig(const std::vector<std::string>& textos) {
    Propuesta propuesta;
    propuesta.config = EstimarAnchos(textos, ConfigIndentacion{});
    Cambios mejor = MedirCambios(textos, propuesta.config);
    propuesta.pruebas = 1;
    // Each round tries every value of every setting and keeps the best
    // change, until none lowers the count.
    const std::vector<Cambio> ajustes = Ajustes();
    for (bool mejora = true; mejora;) {
        mejora = false;
        ConfigIndentacion mejorOtra = propuesta.config;
        for (const Cambio& ajuste : ajustes) {
            for (const ConfigIndentacion& otra : ajuste(propuesta.config)) {
                const Cambios cuenta = MedirCambios(textos, otra);
                ++propuesta.pruebas;
                if (cuenta.cambiadas < mejor.cambiadas) {
                    mejor = cuenta;
                    mejorOtra = otra;
                    mejora = true;
                }
            }
        }
        propuesta.config = mejorOtra;
    }
    return propuesta;
}

}  // namespace sangrix::cli
