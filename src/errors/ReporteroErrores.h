#pragma once

#include <QString>
#include <string>

#include "Interaccion.h"
#include "Lugares.h"
#include "RegistroError.h"
#include "Reloj.h"
#include "errors/Fallo.h"

namespace sangrix {

// The one place where a failure becomes visible: it appends an entry for the
// current failure to "Errores.log", shows the error box and clears the
// failure. Guarded routines end their failure path here; nothing is passed
// back to them.
class ReporteroErrores {
  public:
    // `carpetaLog` is where "Errores.log" goes (the executable's directory).
    ReporteroErrores(Interaccion& interaccion, QString carpetaLog, Reloj reloj = RelojDelSistema);

    // What a guarded routine's catch does (and what the window's
    // Avisos::MostrarError forwards to): takes `fallo` as the current failure,
    // logs it as reported by `lugar`, then shows `mensaje` or, when it is
    // empty, the failure's number, source and description, and clears the
    // failure. Texts are UTF-8.
    void Reportar(Lugar lugar, const std::string& mensaje, const Fallo& fallo);

    // Appends an entry for `fallo` to the log and shows nothing, the pointer
    // and the current failure left as they are: for what the window's log
    // already tells the user, such as a file that was left alone.
    void Anotar(Lugar lugar, const Fallo& fallo);

    // The file the entries go to, for a message that names it.
    QString RutaDelLog() const;

    // The failure being handled: cleared once a report is over.
    const RegistroError& ErrorActual() const { return errorActual_; }

  private:
    void MostrarError(const QString& lugar, const QString& mensaje);
    // Appends one entry for the current failure to the log, with the busy
    // pointer showing while it writes.
    void GrabarError(const QString& lugar);

    Interaccion& interaccion_;
    QString carpetaLog_;
    Reloj reloj_;
    RegistroError errorActual_;
};

}  // namespace sangrix
