#include "Indentar.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Fallo.h"
#include "Lineas.h"
#include "ObtenerIndentacion.h"
#include "Texto.h"

namespace sangrix {

namespace {

using texto::EsPalabra;

// The words of a line, split at every single space: two spaces in a row give
// an empty word between them.
class Palabras {
public:
    explicit Palabras(std::string_view linea) : resto_(linea) {}

    std::optional<std::string_view> Siguiente() {
        if (agotada_) {
            return std::nullopt;
        }
        const std::size_t espacio = resto_.find(' ');
        if (espacio == std::string_view::npos) {
            agotada_ = true;
            return resto_;
        }
        const std::string_view palabra = resto_.substr(0, espacio);
        resto_.remove_prefix(espacio + 1);
        return palabra;
    }

private:
    std::string_view resto_;
    bool agotada_ = false;
};

// A block If has nothing after its first "then" but perhaps a comment. The
// search for "then" takes it anywhere, inside a longer word too.
bool EsIfDeBloque(std::string_view linea) {
    const std::size_t then = texto::BuscarSinMayusculas(linea, "then");
    const std::size_t desde = then == std::string_view::npos ? 3 : then + 4;
    const std::string_view resto = desde < linea.size() ? texto::Recortar(linea.substr(desde))
                                                        : std::string_view();
    return resto.empty() || resto.front() == '\'';
}

bool AbreRutina(std::string_view clave) {
    return EsPalabra(clave, "sub") || EsPalabra(clave, "function") || EsPalabra(clave, "type") ||
           EsPalabra(clave, "enum");
}

class PasoDeIndentacion {
public:
    PasoDeIndentacion(std::string_view salto, const ConfigIndentacion& config,
                      std::string_view nombre, std::size_t tamanoMaximo)
        : salto_(salto), config_(config), nombre_(nombre), tamanoMaximo_(tamanoMaximo) {}

    void Reservar(std::size_t bytes) { resultado_.texto.reserve(bytes); }

    void Linea(std::string_view linea) {
        ++numeroLinea_;
        nivel_ = nivelPendiente_;
        prefijo_ = false;
        if (!linea.empty()) {
            AplicarReglas(linea);
        }
        Escribir(linea);
    }

    TextoIndentado Terminar() && {
        resultado_.desbalanceado = numeroLinea_ > 0 && nivel_ != 0;
        return std::move(resultado_);
    }

private:
    void AplicarReglas(std::string_view linea) {
        Palabras palabras(linea);
        const std::string_view primera = *palabras.Siguiente();
        if (EsPalabra(primera, "attribute")) {
            atributoVisto_ = true;
        }
        if (!atributoVisto_) {
            return;  // the designer header keeps level 0
        }
        const std::optional<std::string_view> segunda = palabras.Siguiente();
        const std::string_view clave = PalabraClave(primera, segunda, palabras);
        AplicarRegla(clave, segunda, linea);
    }

    // Looks through Public or Private, then through Friend and Static.
    std::string_view PalabraClave(std::string_view primera,
                                  std::optional<std::string_view> segunda, Palabras& palabras) {
        std::string_view clave = primera;
        std::optional<std::string_view> despues = segunda;
        if (EsPalabra(clave, "public") || EsPalabra(clave, "private")) {
            if (!despues) {
                throw Fallo(numero_fallo::kSubindiceFueraDeRango,
                            LugarDeLaLinea() + ": \"" + std::string(primera) +
                                "\" sin una palabra detrás");
            }
            clave = *despues;
            despues = palabras.Siguiente();
        }
        while ((EsPalabra(clave, "friend") || EsPalabra(clave, "static")) && despues) {
            clave = *despues;
            despues = palabras.Siguiente();
        }
        return clave;
    }

    void AplicarRegla(std::string_view clave, std::optional<std::string_view> segunda,
                      std::string_view linea) {
        const std::int32_t l = nivel_;
        if (EsPalabra(clave, "if") || EsPalabra(clave, "#if")) {
            if (EsIfDeBloque(linea)) {
                nivelPendiente_ = Sumar(l, config_.If);
            }
        } else if (EsPalabra(clave, "elseif") || EsPalabra(clave, "#elseif") ||
                   EsPalabra(clave, "else") || EsPalabra(clave, "#else")) {
            nivel_ = Restar(l, config_.If);
        } else if (EsPalabra(clave, "select")) {
            nivelPendiente_ = Sumar(l, config_.Select);
            primerCase_ = true;
        } else if (EsPalabra(clave, "case")) {
            if (primerCase_) {
                nivelPendiente_ = Sumar(l, config_.Select);
                primerCase_ = false;
            } else {
                nivel_ = Restar(l, config_.Select);
            }
        } else if (EsPalabra(clave, "property")) {
            nivelPendiente_ = Sumar(l, config_.Property);
        } else if (EsPalabra(clave, "end") || EsPalabra(clave, "#end")) {
            if (segunda) {
                const std::int32_t k = EsPalabra(*segunda, "select")
                                           ? Sumar(config_.Select, config_.Select)
                                           : Ancho(*segunda);
                nivel_ = nivelPendiente_ = Restar(l, k);
            }
        } else {
            const std::int32_t v = Ancho(clave);
            if (v < 0) {
                nivel_ = Sumar(l, v);
            }
            nivelPendiente_ = Sumar(l, v);
            prefijo_ = config_.LineaVacia && AbreRutina(clave);
        }
    }

    void Escribir(std::string_view linea) {
        if (numeroLinea_ > 1) {
            Anadir(salto_.size());
            resultado_.texto += salto_;
        }
        if (nivel_ >= 0) {
            const std::size_t prefijo = prefijo_ ? salto_.size() : 0;
            Anadir(prefijo + static_cast<std::size_t>(nivel_) + linea.size());
            if (prefijo_) {
                resultado_.texto += salto_;
            }
            resultado_.texto.append(static_cast<std::size_t>(nivel_), ' ');
        } else {
            const auto apostrofes = static_cast<std::size_t>(-static_cast<std::int64_t>(nivel_));
            Anadir(apostrofes + linea.size());
            resultado_.texto.append(apostrofes, '\'');
            resultado_.bajoCero = true;
        }
        resultado_.texto += linea;
    }

    // Makes room for `bytes` more, or fails before the text grows too large.
    void Anadir(std::size_t bytes) {
        const std::size_t tamano = resultado_.texto.size();
        if (bytes > tamanoMaximo_ - tamano) {
            throw Fallo(numero_fallo::kMemoriaInsuficiente,
                        "Memoria insuficiente: el texto formateado del archivo " +
                            std::string(nombre_) + " no cabe en memoria (" + LugarDeLaLinea() +
                            ")");
        }
    }

    std::int32_t Ancho(std::string_view palabra) const {
        try {
            return ObtenerIndentacion(palabra, config_);
        } catch (const Fallo& fallo) {
            throw Fallo(fallo.Numero(), fallo.Descripcion() + " (" + LugarDeLaLinea() + ")");
        }
    }

    std::int32_t Sumar(std::int32_t a, std::int32_t b) const {
        std::int32_t suma;
        if (__builtin_add_overflow(a, b, &suma)) {
            throw Desbordamiento();
        }
        return suma;
    }

    std::int32_t Restar(std::int32_t a, std::int32_t b) const {
        std::int32_t resta;
        if (__builtin_sub_overflow(a, b, &resta)) {
            throw Desbordamiento();
        }
        return resta;
    }

    Fallo Desbordamiento() const {
        return Fallo(numero_fallo::kDesbordamiento,
                     "Desbordamiento: el nivel de indentación pasa del límite de 32 bits (" +
                         LugarDeLaLinea() + ")");
    }

    std::string LugarDeLaLinea() const {
        return "línea " + std::to_string(numeroLinea_) + " del archivo " + std::string(nombre_);
    }

    std::string_view salto_;
    const ConfigIndentacion& config_;
    std::string_view nombre_;
    std::size_t tamanoMaximo_;

    std::int32_t nivel_ = 0;
    std::int32_t nivelPendiente_ = 0;
    bool atributoVisto_ = false;
    bool primerCase_ = false;
    bool prefijo_ = false;
    std::size_t numeroLinea_ = 0;
    TextoIndentado resultado_;
};

}  // namespace

TextoIndentado Indentar(std::string_view texto, std::string_view salto,
                        const ConfigIndentacion& config, std::string_view nombre,
                        std::size_t tamanoMaximo) {
    PasoDeIndentacion paso(salto, config, nombre, tamanoMaximo);
    paso.Reservar(std::min(texto.size() + texto.size() / 4, tamanoMaximo));
    if (!texto.empty()) {
        ParaCadaLinea(texto, salto, [&](std::string_view linea) { paso.Linea(linea); });
    }
    return std::move(paso).Terminar();
}

}  // namespace sangrix
