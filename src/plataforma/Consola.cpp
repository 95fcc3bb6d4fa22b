#include "Consola.h"

namespace sangrix::plataforma {

ConsolaPreparada::ConsolaPreparada(LlamadasDeConsola& llamadas) : llamadas_(llamadas) {
    pagina_ = llamadas_.LeerPagina();
    if (pagina_ != 0 && pagina_ != kUtf8) {
        paginaCambiada_ = llamadas_.PonerPagina(kUtf8);
    }
    if (llamadas_.LeerModo(modo_) && (modo_ & kTerminalVirtual) == 0) {
        modoCambiado_ = llamadas_.PonerModo(modo_ | kTerminalVirtual);
        tomaEscapes_ = modoCambiado_;
    }
    if (paginaCambiada_ || modoCambiado_) {
        llamadas_.AlTerminarDesdeLaConsola([this] { Restaurar(); });
    }
}

ConsolaPreparada::~ConsolaPreparada() {
    if (paginaCambiada_ || modoCambiado_) {
        llamadas_.AlTerminarDesdeLaConsola(nullptr);
    }
    Restaurar();
}

// Once, from whichever comes first: the end of the program or the console.
void ConsolaPreparada::Restaurar() {
    if (restaurada_.exchange(true)) {
        return;
    }
    if (paginaCambiada_) {
        llamadas_.PonerPagina(pagina_);
    }
    if (modoCambiado_) {
        llamadas_.PonerModo(modo_);
    }
}

}  // namespace sangrix::plataforma
