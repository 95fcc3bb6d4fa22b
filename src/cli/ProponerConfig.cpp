#include "ProponerConfig.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "EstimarAnchos.h"
#include "diferencias/CompararLineas.h"
#include "engine/FormatearTexto.h"

namespace sangrix::cli {

namespace {

std::vector<std::string_view> Lineas(std::string_view texto) {
    std::vector<std::string_view> lineas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::size_t hasta = fin == std::string_view::npos ? texto.size() : fin + 1;
        lineas.push_back(texto.substr(inicio, hasta - inicio));
        inicio = hasta;
    }
    return lineas;
}

bool TieneTexto(std::string_view linea) {
    return linea.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

std::size_t LineasConTexto(std::string_view texto) {
    std::size_t cuantas = 0;
    for (const std::string_view linea : Lineas(texto)) {
        cuantas += TieneTexto(linea) ? 1 : 0;
    }
    return cuantas;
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

// The changes of one setting that are tried from `config`.
std::vector<ConfigIndentacion> Vecinos(const ConfigIndentacion& config) {
    std::vector<ConfigIndentacion> vecinos;
    for (bool ConfigIndentacion::*interruptor :
         {&ConfigIndentacion::MantenerCabecera, &ConfigIndentacion::AtributosAlMargen,
          &ConfigIndentacion::EtiquetasAlMargen, &ConfigIndentacion::UnirLineas,
          &ConfigIndentacion::DirectivasAlMargen, &ConfigIndentacion::LineaVacia}) {
        ConfigIndentacion otra = config;
        otra.*interruptor = !(otra.*interruptor);
        vecinos.push_back(otra);
    }
    for (std::int32_t ConfigIndentacion::*ancho :
         {&ConfigIndentacion::If, &ConfigIndentacion::SubFunction, &ConfigIndentacion::Select,
          &ConfigIndentacion::For, &ConfigIndentacion::DoWhile, &ConfigIndentacion::With,
          &ConfigIndentacion::TypeEnum, &ConfigIndentacion::Property}) {
        const std::int32_t actual = config.*ancho;
        for (const std::int32_t otro : {actual - 1, actual + 1, 0}) {
            if (otro >= 0 && otro <= 99 && otro != actual && (otro != 0 || actual > 1)) {
                ConfigIndentacion otra = config;
                otra.*ancho = otro;
                vecinos.push_back(otra);
            }
        }
    }
    std::vector<std::optional<std::int32_t>> directivas = {std::nullopt, 0};
    const std::int32_t directiva = config.AnchoDirectivas();
    for (const std::int32_t otra : {directiva - 1, directiva + 1}) {
        if (otra >= 0 && otra <= 99) {
            directivas.push_back(otra);
        }
    }
    for (const std::optional<std::int32_t>& ancho : directivas) {
        if (ancho != config.DirectivaIf) {
            ConfigIndentacion otra = config;
            otra.DirectivaIf = ancho;
            vecinos.push_back(otra);
        }
    }
    return vecinos;
}

}  // namespace

std::size_t ContarCambiadas(const std::string& original, const std::string& formateado) {
    const std::vector<std::string_view> antes = Lineas(original);
    const std::vector<std::string_view> despues = Lineas(formateado);
    std::unordered_map<std::string_view, std::uint32_t> numeros;
    const auto numerar = [&](const std::vector<std::string_view>& lineas) {
        std::vector<std::uint32_t> ids;
        ids.reserve(lineas.size());
        for (const std::string_view linea : lineas) {
            ids.push_back(numeros.try_emplace(linea, static_cast<std::uint32_t>(numeros.size()))
                              .first->second);
        }
        return ids;
    };
    std::vector<std::uint32_t> idsAntes = numerar(antes);
    std::vector<std::uint32_t> idsDespues = numerar(despues);
    const diferencias::LineasCambiadas cambiadas =
        diferencias::CompararLineas(std::move(idsAntes), std::move(idsDespues));
    std::size_t cuantas = 0;
    for (std::size_t i = 0; i < antes.size(); ++i) {
        cuantas += cambiadas.quitadas[i] && TieneTexto(antes[i]) ? 1 : 0;
    }
    return cuantas;
}

Propuesta ProponerConfig(const std::vector<std::string>& textos) {
    Propuesta propuesta;
    propuesta.config = EstimarAnchos(textos, ConfigIndentacion{});
    Cambios mejor = MedirCambios(textos, propuesta.config);
    propuesta.pruebas = 1;
    // Each round tries every change of one setting and keeps the best, until
    // none lowers the count.
    for (bool mejora = true; mejora;) {
        mejora = false;
        ConfigIndentacion mejorVecino = propuesta.config;
        for (const ConfigIndentacion& vecino : Vecinos(propuesta.config)) {
            const Cambios cuenta = MedirCambios(textos, vecino);
            ++propuesta.pruebas;
            if (cuenta.cambiadas < mejor.cambiadas) {
                mejor = cuenta;
                mejorVecino = vecino;
                mejora = true;
            }
        }
        propuesta.config = mejorVecino;
    }
    return propuesta;
}

}  // namespace sangrix::cli
