#include "ServirLsp.h"

#include "ConfiguracionDeEjecucion.h"
#include "errors/RutaDelSistema.h"
#include "lsp/Servir.h"

namespace sangrix::cli {

namespace {

class FuenteDeLaLinea : public lsp::FuenteDeConfiguracion {
  public:
    explicit FuenteDeLaLinea(const Opciones& opciones) : opciones_(opciones) {}

    ConfigIndentacion Para(const std::optional<QString>& ruta) override {
        ConfiguracionDeEjecucion configuracion(opciones_);
        return ruta ? configuracion.Para(RutaDelSistema(*ruta)).config
                    : configuracion.SinProyecto().config;
    }

  private:
    const Opciones& opciones_;
};

}  // namespace

int ServirLsp(const Opciones& opciones, std::istream& entrada, std::ostream& salida) {
    FuenteDeLaLinea fuente(opciones);
    return lsp::Servir(entrada, salida, fuente);
}

}  // namespace sangrix::cli
