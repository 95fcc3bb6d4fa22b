#include "FalloActual.h"

#include <exception>
#include <new>

namespace sangrix {

Fallo FalloActual(const std::string& que) {
    try {
        throw;
    } catch (const Fallo& fallo) {
        return fallo;
    } catch (const std::bad_alloc&) {
        return Fallo(numero_fallo::kMemoriaInsuficiente, "Memoria insuficiente para " + que);
    } catch (const std::exception& error) {
        return Fallo(numero_fallo::kErrorEntradaSalida,
                     "No se pudo " + que + ": " + std::string(error.what()));
    } catch (...) {
        return Fallo(numero_fallo::kErrorEntradaSalida, "No se pudo " + que);
    }
}

}  // namespace sangrix
