#include "Consola.h"

namespace sangrix::plataforma {

namespace {

// A terminal takes UTF-8 and escape codes as it is: there is nothing to ask.
class SinConsola : public LlamadasDeConsola {
  public:
    bool LeerModo(std::uint32_t&) override { return false; }
    bool PonerModo(std::uint32_t) override { return false; }
    std::uint32_t LeerPagina() override { return 0; }
    bool PonerPagina(std::uint32_t) override { return false; }
    void AlTerminarDesdeLaConsola(std::function<void()>) override {}
};

}  // namespace

LlamadasDeConsola& ConsolaDelSistema() {
    static SinConsola consola;
    return consola;
}

}  // namespace sangrix::plataforma
