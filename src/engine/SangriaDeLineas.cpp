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

// A stage after the normalisation: hands each line to the indentation pass,
// then notes the level the pass gave it for every input line it stands for.
class Medidor {
  public:
    Medidor(Indentador& indentador, std::vector<SangriaDeLinea>& lineas)
        : indentador_(indentador), lineas_(lineas) {}

    void Linea(std::string_view linea, const Origen& origen) {
        Rellenar(origen.numero - 1);
        if (!detenido_) {
            try {
                indentador_.Linea(linea, origen);
            } catch (const Detencion& detencion) {
                if (!fallo_) {
                    fallo_ = detencion.veredicto;
                }
                // "Public" alone on a line leaves the levels as they were;
                // any other failure leaves them meaningless.
                detenido_ = detencion.veredicto.motivo != Motivo::SinPalabraDetras;
            }
        }
        if (detenido_) {
            return;
        }
        const Indentador::Niveles niveles = indentador_.NivelesActuales();
        const std::int32_t nivel = std::max(0, niveles.linea);
        if (origen.piezas.empty()) {
            Anotar(origen.numero, {origen.intacta, false, nivel});
        } else {
            const auto primera = static_cast<std::int64_t>(origen.piezas.front().sangria);
            for (std::size_t k = 0; k < origen.piezas.size(); ++k) {
                const std::int64_t movida =
                    nivel + static_cast<std::int64_t>(origen.piezas[k].sangria) - primera;
                Anotar(origen.numero + k,
                       {origen.intacta, k > 0,
                        static_cast<std::int32_t>(std::clamp<std::int64_t>(
                            movida, 0, std::numeric_limits<std::int32_t>::max()))});
            }
        }
        siguiente_ = std::max(0, niveles.siguiente);
    }

    void Fin() {}

    // The empty lines the normalisation thinned out stand where the next
    // statement would; the lines after a failure are kept.
    void Rellenar(std::size_t hasta) {
        while (lineas_.size() < hasta) {
            lineas_.push_back({detenido_, false, siguiente_});
        }
    }

    const std::optional<Veredicto>& Fallo() const { return fallo_; }

  private:
    void Anotar(std::size_t numero, SangriaDeLinea sangria) {
        Rellenar(numero - 1);
        lineas_.push_back(sangria);
    }

    Indentador& indentador_;
    std::vector<SangriaDeLinea>& lineas_;
    std::int32_t siguiente_ = 0;
    bool detenido_ = false;
    std::optional<Veredicto> fallo_;  // the first one, which ends FormatearTexto
};

std::size_t ContarLineas(std::string_view texto, std::string_view salto) {
    std::size_t lineas = 0;
    ParaCadaLinea(texto, salto, [&](std::string_view) { ++lineas; });
    return lineas;
}

}  // namespace

SangriasDelTexto SangriaDeLineas(std::string_view texto, const ConfigIndentacion& config) {
    const std::string_view salto = TextoSalto(DetectarSalto(texto));
    SangriasDelTexto resultado;
    const std::size_t lineas = ContarLineas(texto, salto);
    resultado.lineas.reserve(lineas);
    Indentador indentador(salto, config);
    Medidor medidor(indentador, resultado.lineas);
    Normalizar(texto, salto, medidor);
    medidor.Rellenar(lineas);
    const std::optional<Veredicto>& fallo = medidor.Fallo();
    resultado.veredicto = fallo ? *fallo : std::move(indentador).Resultado().veredicto;
    return resultado;
}

}  // namespace sangrix
