#pragma once

#include <QString>

#include "errors/Avisos.h"

namespace sangrix {

// What the formatting run needs of the main window: its progress bar, its
// log pane and the controls a run locks; the ticked files are given to the
// run. Log lines and failure reports go through Avisos. The
// application-wide pointer and the boxes go through Interaccion. Any of these
// may throw Fallo; the run treats it as a failure of its own.
class VentanaFormateo : public Avisos {
  public:
    virtual void SetListaHabilitada(bool habilitada) = 0;

    // The progress bar, whose maximum and value are single precision.
    virtual float MaximoProgreso() const = 0;
    virtual float ValorProgreso() const = 0;
    virtual void SetValorProgreso(float valor) = 0;

    virtual void VaciarLog() = 0;

    // "&Archivo" with every command under it, "Acerca de &Sangrix" and the
    // kind combo.
    virtual void SetMenuArchivoHabilitado(bool habilitado) = 0;
    virtual void SetMenuAcercaDeHabilitado(bool habilitado) = 0;
    virtual void SetTiposHabilitado(bool habilitado) = 0;

    // Shows the bar and the log as they are now: the run keeps the thread
    // until it ends, so the window would not repaint on its own.
    virtual void Refrescar() = 0;

    // Whether the person asked, since the run began, to stop it once the
    // file at hand is done.
    virtual bool DetencionPedida() const { return false; }
};

}  // namespace sangrix
