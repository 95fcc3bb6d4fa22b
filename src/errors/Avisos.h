#pragma once

#include <string>

#include "Fallo.h"
#include "Lugares.h"

namespace sangrix {

// What the run needs of the main window's log pane and of the
// error reporter. Texts are UTF-8. The window implements it; the command-line
// front implements it on standard error.
class Avisos {
  public:
    virtual ~Avisos() = default;

    // Appends one line to the log.
    virtual void SetLog(const std::string& texto) = 0;

    // Reports a failure caught by the guarded routine `lugar`; an empty
    // `mensaje` lets the report show the failure's own details.
    virtual void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) = 0;

    // Appends `fallo` to the error log without telling the user now: what
    // the log line already says (a file that was left alone) stays on record.
    // Where there is no error log, nothing.
    virtual void AnotarError(Lugar /*lugar*/, const Fallo& /*fallo*/) {}
};

}  // namespace sangrix
