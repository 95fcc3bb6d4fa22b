#include "SangriaDeLineas.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Detencion.h"
#include "Indentar.h"
#include "Lineas.h"
#include "Normalizar.h"

namespace sangrix {

namespace {

// What is known of one input line before the pass writes it.
struct Anotada {
    bool vista = false;                   // the normalisation handed it on
    bool intacta = false;                 // kept as the input has it
    std::size_t primera = 0;              // for a line that continues a statement, its first line
    std::int64_t desvio = 0;              // and its spaces less the first line's
    std::int32_t vacia = 0;               // for an empty line, where a statement would stand
    std::optional<std::int64_t> escrita;  // the spaces the pass wrote it with
};

// A stage after the normalisation: hands each line to the indentation pass
// and notes what it will need to tell each input line's indentation once
// the pass has written it (the pass may hold a line back, and move it,
// until the blocks around it are known).
class Medidor {
  public:
    Medidor(Indentador& indentador, std::vector<Anotada>& lineas)
        : indentador_(indentador), lineas_(lineas) {}

    void Linea(std::string_view linea, const Origen& origen) {
        Rellenar(origen.numero - 1);
        const std::size_t piezas = std::max<std::size_t>(origen.piezas.size(), 1);
        for (std::size_t k = 0; k < piezas; ++k) {
            Anotada& anotada = lineas_[origen.numero + k - 1];
            anotada.vista = true;
            anotada.intacta = origen.intacta;
            if (k > 0) {
                anotada.primera = origen.numero;
                anotada.desvio = static_cast<std::int64_t>(origen.piezas[k].sangria) -
                                 static_cast<std::int64_t>(origen.piezas[0].sangria);
            }
        }
        lineas_[origen.numero - 1].vacia = siguiente_;
        if (detenidoEn_ == 0) {
            try {
                indentador_.Linea(linea, origen);
            } catch (const Detencion& detencion) {
                if (!fallo_) {
                    fallo_ = detencion.veredicto;
                }
                // "Public" alone on a line leaves the levels as they were;
                // any other failure leaves them meaningless.
                if (detencion.veredicto.motivo != Motivo::SinPalabraDetras) {
                    detenidoEn_ = origen.numero;
                }
            }
        }
        siguiente_ = std::max(0, indentador_.NivelSiguiente());
    }

    void Fin() {}

    // The empty lines the normalisation thinned out stand where the next
    // statement would.
    void Rellenar(std::size_t hasta) {
        for (std::size_t i = siguienteSinVer_; i < hasta && i < lineas_.size(); ++i) {
            if (!lineas_[i].vista) {
                lineas_[i].vacia = siguiente_;
            }
        }
        siguienteSinVer_ = std::max(siguienteSinVer_, hasta);
    }

    // The input line at which the pass stopped; 0 when it went to the end.
    std::size_t DetenidoEn() const { return detenidoEn_; }
    const std::optional<Veredicto>& Fallo() const { return fallo_; }

  private:
    Indentador& indentador_;
    std::vector<Anotada>& lineas_;
    std::int32_t siguiente_ = 0;
    std::size_t siguienteSinVer_ = 0;
    std::size_t detenidoEn_ = 0;
    std::optional<Veredicto> fallo_;  // the first one, which ends FormatearTexto
};

std::size_t ContarLineas(std::string_view texto, std::string_view salto) {
    std::size_t lineas = 0;
    ParaCadaLinea(texto, salto, [&](std::string_view) { ++lineas; });
    return lineas;
}

std::int32_t Espacios(std::int64_t espacios) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(espacios, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

SangriasDelTexto SangriaDeLineas(std::string_view texto, const ConfigIndentacion& config) {
    const std::string_view salto = TextoSalto(DetectarSalto(texto));
    std::vector<Anotada> anotadas(ContarLineas(texto, salto));
    Indentador indentador(salto, config);
    indentador.AlEscribir([&](std::size_t numero, std::optional<std::int64_t> espacios) {
        if (numero >= 1 && numero <= anotadas.size() && !anotadas[numero - 1].escrita) {
            anotadas[numero - 1].escrita = espacios.value_or(-1);
        }
    });
    Medidor medidor(indentador, anotadas);
    // As FormatearTexto runs the passes.
    indentador.Fuente(texto);
    Normalizar(texto, salto, medidor, config.MantenerCabecera);
    medidor.Rellenar(anotadas.size());

    SangriasDelTexto resultado;
    try {
        Veredicto veredicto = std::move(indentador).Resultado().veredicto;
        resultado.veredicto = medidor.Fallo() ? *medidor.Fallo() : std::move(veredicto);
    } catch (const Detencion& detencion) {
        resultado.veredicto = medidor.Fallo() ? *medidor.Fallo() : detencion.veredicto;
    }

    // A line the pass did not write on its own is one joined to the line
    // above it, which moves it as much as that one, or an empty one that it
    // thinned out; after a failure, every line it never reached is kept.
    const std::size_t detenidoEn = medidor.DetenidoEn();
    resultado.lineas.reserve(anotadas.size());
    for (std::size_t numero = 1; numero <= anotadas.size(); ++numero) {
        const Anotada& a = anotadas[numero - 1];
        SangriaDeLinea linea;
        linea.continuacion = a.primera > 0;
        if (a.intacta || (!a.escrita && detenidoEn > 0 && numero >= detenidoEn)) {
            linea.conservada = true;
        } else if (a.escrita) {
            linea.espacios = Espacios(*a.escrita);
        } else if (a.primera > 0 && anotadas[a.primera - 1].escrita) {
            linea.espacios = Espacios(*anotadas[a.primera - 1].escrita + a.desvio);
        } else {
            linea.espacios = a.vacia;
        }
        resultado.lineas.push_back(linea);
    }
    return resultado;
}

}  // namespace sangrix
