#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ConfigIndentacion.h"

namespace sangrix::config {

// Section of the store, and of every settings file, that holds the entries.
inline constexpr const char* kSeccion = "Config";

// How the text of an entry is read.
enum class TipoEntrada {
    Ancho,          // a whole number of spaces, from 0 to kAnchoMaximo
    Interruptor,    // a whole number: 1 is on, any other is off
    AnchoOpcional,  // a width, or nothing (empty) for another setting's width
};

// One setting: its key in the store and in settings files, how its text is
// read, what a source that does not hold it gives, the field it fills, and
// the option of sangrix-cli that sets it on its own (nullptr: a key of
// --widths).
struct Entrada {
    const char* clave;
    TipoEntrada tipo;
    const char* predeterminado;
    std::int32_t ConfigIndentacion::*ancho = nullptr;  // for TipoEntrada::Ancho
    bool ConfigIndentacion::*interruptor = nullptr;    // for TipoEntrada::Interruptor
    const char* opcion = nullptr;
    // for TipoEntrada::AnchoOpcional
    std::optional<std::int32_t> ConfigIndentacion::*opcional = nullptr;
};

// The number of widths the settings dialog shows: the first entries of
// kEntradas, in the order of its boxes 0 to 7.
inline constexpr std::size_t kNumeroAnchos = 8;

// Every setting the program has, in the order in which they are read,
// written and shown. The settings files, the store, sangrix-cli's options
// and --print-config all follow it, so a new setting is one row here.
inline constexpr std::array kEntradas{
    Entrada{"DoWhile", TipoEntrada::Ancho, "3", &ConfigIndentacion::DoWhile},
    Entrada{"If", TipoEntrada::Ancho, "3", &ConfigIndentacion::If},
    Entrada{"Select", TipoEntrada::Ancho, "3", &ConfigIndentacion::Select},
    Entrada{"SubFunction", TipoEntrada::Ancho, "3", &ConfigIndentacion::SubFunction},
    Entrada{"TypeEnum", TipoEntrada::Ancho, "3", &ConfigIndentacion::TypeEnum},
    Entrada{"For", TipoEntrada::Ancho, "3", &ConfigIndentacion::For},
    Entrada{"With", TipoEntrada::Ancho, "3", &ConfigIndentacion::With},
    Entrada{"Property", TipoEntrada::Ancho, "3", &ConfigIndentacion::Property},
    Entrada{"LineaVacia", TipoEntrada::Interruptor, "1", nullptr, &ConfigIndentacion::LineaVacia,
            "blank-line"},
    // A project's own style; the defaults keep the rules above as they are.
    Entrada{"MantenerCabecera", TipoEntrada::Interruptor, "0", nullptr,
            &ConfigIndentacion::MantenerCabecera, "keep-header"},
    Entrada{"AtributosAlMargen", TipoEntrada::Interruptor, "0", nullptr,
            &ConfigIndentacion::AtributosAlMargen, "attributes-at-margin"},
    Entrada{"EtiquetasAlMargen", TipoEntrada::Interruptor, "0", nullptr,
            &ConfigIndentacion::EtiquetasAlMargen, "labels-at-margin"},
    Entrada{"UnirLineas", TipoEntrada::Interruptor, "1", nullptr, &ConfigIndentacion::UnirLineas,
            "join-lines"},
    Entrada{"DirectivaIf", TipoEntrada::AnchoOpcional, "", nullptr, nullptr, "if-width",
            &ConfigIndentacion::DirectivaIf},
    Entrada{"DirectivasAlMargen", TipoEntrada::Interruptor, "0", nullptr,
            &ConfigIndentacion::DirectivasAlMargen, "directives-at-margin"},
};

inline constexpr std::size_t kNumeroEntradas = kEntradas.size();

// The entry of the blank line before routines, the dialog's check box.
inline constexpr std::size_t kIndiceLineaVacia = 8;
inline constexpr const char* kClaveLineaVacia = "LineaVacia";

static_assert(std::string_view(kEntradas[kIndiceLineaVacia].clave) == kClaveLineaVacia);
static_assert([] {
    for (std::size_t i = 0; i < kNumeroAnchos; ++i) {
        if (kEntradas[i].tipo != TipoEntrada::Ancho) {
            return false;
        }
    }
    return true;
}());

// Keys are compared ignoring the case of ASCII letters, as Windows compares
// the keys of its INI files.
constexpr bool MismaClave(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto minuscula = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        if (minuscula(a[i]) != minuscula(b[i])) {
            return false;
        }
    }
    return true;
}

// The entry whose key is `clave` in any case, or nullptr.
constexpr const Entrada* BuscarEntrada(std::string_view clave) {
    for (const Entrada& entrada : kEntradas) {
        if (MismaClave(entrada.clave, clave)) {
            return &entrada;
        }
    }
    return nullptr;
}

constexpr std::size_t IndiceDe(const Entrada& entrada) {
    return static_cast<std::size_t>(&entrada - kEntradas.data());
}

}  // namespace sangrix::config
