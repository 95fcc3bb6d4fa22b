#pragma once

#include <QString>
#include <string>

#include "Interaccion.h"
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

    // The failure being handled; fill it before calling MostrarError.
    RegistroError& ErrorActual() { return errorActual_; }
    const RegistroError& ErrorActual() const { return errorActual_; }

    // Logs the current failure as reported by `lugar` ("frmMain - SetLog()"),
    // then shows `mensaje` or, when it is empty, the failure's number, source
    // and description, and clears the failure.
    void MostrarError(const QString& lugar, const QString& mensaje);

    // Appends one entry for the current failure to the log, with the busy
    // pointer showing while it writes. Its caller is MostrarError.
    void GrabarError(const QString& lugar);

    // What a guarded routine's catch does (and what the window's
    // Avisos::MostrarError forwards to): takes `fallo` as the current failure
    // and reports it. Texts are UTF-8.
    void Reportar(const std::string& lugar, const std::string& mensaje, const Fallo& fallo);

  private:
    Interaccion& interaccion_;
    QString carpetaLog_;
    Reloj reloj_;
    RegistroError errorActual_;
};

}  // namespace sangrix
