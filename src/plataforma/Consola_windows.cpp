#include "Consola.h"

#include <mutex>
#include <utility>

#include "Windows.h"

namespace sangrix::plataforma {

namespace {

std::mutex cerrojo;
std::function<void()> alTerminar;

// Called on a thread of its own; FALSE lets the next handler, in the end the
// system's, end the program as it would have.
BOOL WINAPI AlEvento(DWORD) {
    std::function<void()> llamar;
    {
        const std::lock_guard bloqueo(cerrojo);
        llamar = alTerminar;
    }
    if (llamar) {
        llamar();
    }
    return FALSE;
}

class ConsolaDeWindows : public LlamadasDeConsola {
  public:
    bool LeerModo(std::uint32_t& modo) override {
        DWORD leido = 0;
        if (!::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &leido)) {
            return false;
        }
        modo = leido;
        return true;
    }
    bool PonerModo(std::uint32_t modo) override {
        return ::SetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), modo) != 0;
    }
    std::uint32_t LeerPagina() override { return ::GetConsoleOutputCP(); }
    bool PonerPagina(std::uint32_t pagina) override { return ::SetConsoleOutputCP(pagina) != 0; }
    void AlTerminarDesdeLaConsola(std::function<void()> llamar) override {
        const bool poner = static_cast<bool>(llamar);
        {
            const std::lock_guard bloqueo(cerrojo);
            alTerminar = std::move(llamar);
        }
        ::SetConsoleCtrlHandler(&AlEvento, poner ? TRUE : FALSE);
    }
};

}  // namespace

LlamadasDeConsola& ConsolaDelSistema() {
    static ConsolaDeWindows consola;
    return consola;
}

}  // namespace sangrix::plataforma
