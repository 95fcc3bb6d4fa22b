/*
 * Looks just at environment variables, an empty one counting as unset; no connection to a display
 * is tried.
 */
#include "HayPantalla.h"

#include <QtGlobal>

namespace sangrix {

bool HayPantalla() {
    const auto definida = [](const char* variable) {
        return !qEnvironmentVariableIsEmpty(variable);
    };
    return definida("DISPLAY") || definida("WAYLAND_DISPLAY") || definida("QT_QPA_PLATFORM");
}

}  // namespace sangrix
